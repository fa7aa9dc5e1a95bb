/*
 * Loads fonts on a worker thread; finish() joins it before reading m_ids, so the list needs no
 * lock.
 */
#include "app/fontregistration.h"

#include "app/uiregistrations.h"

namespace velorin::maingui {

// m_ids is declared before m_loading, so the list exists before the thread assigns it.
FontRegistration::FontRegistration()
    : m_loading([this] { m_ids = loadFontFiles(); })
{
}

FontRegistration::~FontRegistration()
{
    finish();
}

void FontRegistration::finish()
{
    // After the first join a repeated call, such as the destructor's, does nothing.
    if (!m_loading.joinable())
        return;
    m_loading.join();
    nameFontFamilies(m_ids);
}

} // namespace velorin::maingui
