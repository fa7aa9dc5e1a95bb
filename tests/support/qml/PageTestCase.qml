// A page test: each test function fails on any warning it did not announce with
// ignoreWarning(), and starts once the test's window shows. Tests put their own set-up in
// initPage() and cleanupPage(), never in init() or cleanup().
import QtQuick
import QtTest

TestCase {
    when: windowShown

    function init() {
        failOnWarning(/.?/)
        initPage()
    }
    function cleanup() {
        cleanupPage()
    }
    function initPage() {
    }
    function cleanupPage() {
    }
}
