#include "app/fontwarmup.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <utility>

namespace velorin::maingui {

namespace {

// The pages size their texts a few steps below and above the application's font.
constexpr int smallestPixelSize = 9;
constexpr int largestPixelSize = 24;
constexpr QFont::Weight pageWeights[] = {QFont::Light, QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold};
constexpr qsizetype fontsPerTurn = qsizetype(std::size(pageWeights));
// The family most of the pages' texts name; the rest take the application's.
constexpr char pageFamily[] = "Inter";
// Letters, figures and the units of a card: laying them out reads their glyphs' metrics too.
constexpr char sample[] = "Route 0123456789 km h m % Aa";

} // namespace

FontWarmup::FontWarmup(QObject* parent)
    : QObject(parent)
{
}

QList<QFont> FontWarmup::fonts()
{
    // Made from the application's font, as a page's text is, so that each is the font a page
    // asks for: only the family, the pixel size and the weight differ.
    const QFont application = QGuiApplication::font();
    QFont page = application;
    page.setFamilies({QString::fromLatin1(pageFamily)});
    QList<QFont> fonts;
    for (const QFont& base : {application, page}) {
        for (int pixelSize = smallestPixelSize; pixelSize <= largestPixelSize; ++pixelSize) {
            for (const QFont::Weight weight : pageWeights) {
                QFont font = base;
                font.setPixelSize(pixelSize);
                font.setWeight(weight);
                fonts.append(font);
            }
        }
    }
    return fonts;
}

void FontWarmup::start()
{
    if (std::exchange(m_started, true))
        return;
    m_fonts = fonts();
    QMetaObject::invokeMethod(this, &FontWarmup::loadNext, Qt::QueuedConnection);
}

void FontWarmup::stop()
{
    m_stopped = true;
}

void FontWarmup::loadNext()
{
    if (m_stopped)
        return;
    const qsizetype end = std::min(m_next + fontsPerTurn, m_fonts.size());
    for (; m_next < end; ++m_next)
        QFontMetricsF(m_fonts.at(m_next)).horizontalAdvance(QString::fromLatin1(sample));
    if (m_next >= m_fonts.size()) {
        emit fontsLoaded();
        return;
    }
    // Posted while the event loop delivers its posted events, the next waits for its next
    // turn: timers, the windows' frames and the network's replies come in between.
    QMetaObject::invokeMethod(this, &FontWarmup::loadNext, Qt::QueuedConnection);
}

} // namespace velorin::maingui

#include "moc_fontwarmup.cpp"
