#pragma once

#include <QUrl>

#include <functional>

namespace velorin::network {

// Opens a page in the rider's web browser, or a folder in the desktop's file manager; false
// when the desktop could not. The program's is systemBrowser(); tests hand in a recorder.
using BrowserOpener = std::function<bool(const QUrl&)>;
BrowserOpener systemBrowser();

} // namespace velorin::network
