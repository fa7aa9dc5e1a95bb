// The footer of a challenge table: which rows show of how many, then the way to the other
// pages. It changes no page itself: its user answers pageRequested.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

RowLayout {
    id: pager

    property int total: 0
    property int page: 0
    property int pageSize: 10
    property string ofText: ""
    readonly property int pages: Math.max(1, Math.ceil(total / pageSize))

    signal pageRequested(int page)

    // The page buttons, 0-based, -1 for a gap: the first and the last page always, the
    // page shown with its neighbours between them, the first or last four near an end.
    function numbers() {
        const n = pages
        const p = page
        const list = []
        if (n <= 7) {
            for (let i = 0; i < n; ++i)
                list.push(i)
            return list
        }
        const lo = Math.max(1, Math.min(p - 1, n - 4))
        const hi = Math.min(n - 2, Math.max(p + 1, 3))
        list.push(0)
        if (lo > 1)
            list.push(-1)
        for (let i = lo; i <= hi; ++i)
            list.push(i)
        if (hi < n - 2)
            list.push(-1)
        list.push(n - 1)
        return list
    }

    objectName: "pager"
    Layout.fillWidth: true
    Layout.leftMargin: 24
    Layout.rightMargin: 18
    Layout.topMargin: 12
    spacing: 4
    visible: total > 0

    ChallengeLook {
        id: look
    }

    Label {
        objectName: "pagerRange"
        Layout.fillWidth: true
        text: qsTranslate("ChallengeView", "%1–%2 of %3").arg(pager.page * pager.pageSize + 1)
                                 .arg(Math.min(pager.total, (pager.page + 1) * pager.pageSize))
                                 .arg(pager.ofText.length > 0 ? pager.ofText : pager.total)
        textFormat: Text.PlainText
        color: look.mutedText
        elide: Text.ElideRight
    }
    ChallengePagerButton {
        objectName: "pagerPrevious"
        text: "‹"
        Accessible.name: qsTranslate("ChallengeView", "Previous")
        enabled: pager.page > 0
        onClicked: pager.pageRequested(pager.page - 1)
    }
    Repeater {
        model: pager.pages > 1 ? pager.numbers() : []
        delegate: ChallengePagerButton {
            required property int modelData

            objectName: "pagerNumber"
            text: modelData < 0 ? "…" : String(modelData + 1)
            enabled: modelData >= 0
            current: modelData === pager.page
            onClicked: pager.pageRequested(modelData)
        }
    }
    ChallengePagerButton {
        objectName: "pagerNext"
        text: "›"
        Accessible.name: qsTranslate("ChallengeView", "Next")
        enabled: pager.page < pager.pages - 1
        onClicked: pager.pageRequested(pager.page + 1)
    }
}
