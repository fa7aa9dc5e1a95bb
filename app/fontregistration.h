#pragma once

#include <QList>

#include <thread>

namespace velorin::maingui {

// The program's fonts, loaded on a thread of their own from the moment this is made, while
// the GUI thread goes on with the start (the settings, the database and the services need no
// font); finish, before the first window, waits for them and names the families the pages
// ask for. The destructor finishes too.
class FontRegistration {
public:
    FontRegistration();
    ~FontRegistration();
    FontRegistration(const FontRegistration&) = delete;
    FontRegistration& operator=(const FontRegistration&) = delete;

    void finish();

private:
    QList<int> m_ids;
    std::thread m_loading;
};

} // namespace velorin::maingui
