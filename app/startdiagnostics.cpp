/*
 * Describes the machine in log lines: screens, display scale, processor and graphics adapters. The
 * two log functions collect facts from Qt, the CPUID instruction, /proc and /sys, and hand them to
 * functions that only return text. A source that cannot be read does not stop the rest: it leads
 * to an empty string, a skipped adapter or a line that says so.
 */
#include "app/startdiagnostics.h"

#include "core/logging.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace velorin::maingui {

namespace {

constexpr double referenceDpi = 96.0;

// Halves round away from zero, so 59.5 becomes "60".
QString rounded(double value)
{
    return QString::number(std::llround(value));
}

QString processorBrandFromCpuid()
{
#if defined(__x86_64__) || defined(__i386__)
    // The first query returns the highest extended leaf in EAX. The brand text fills leaves
    // 0x80000002 to 0x80000004, so a processor that reports less has none to read.
    unsigned int registers[4] = {};
    if (!__get_cpuid(0x80000000u, &registers[0], &registers[1], &registers[2], &registers[3])
        || registers[0] < 0x80000004u)
        return {};
    // Three leaves of 16 bytes fill 48; the last byte stays zero and ends the string even when the
    // text uses all of them.
    char brand[49] = {};
    for (unsigned int leaf = 0; leaf < 3; ++leaf) {
        __get_cpuid(0x80000002u + leaf, &registers[0], &registers[1], &registers[2], &registers[3]);
        // The text lies in EAX, EBX, ECX, EDX order, which is how the array holds them, so a plain
        // copy keeps the characters in sequence.
        std::memcpy(brand + leaf * 16, registers, 16);
    }
    return QString::fromLatin1(brand).trimmed();
#else
    return {};
#endif
}

// Drivers that draw into main memory with no graphics device behind them.
bool isSoftwareDriver(const QByteArray& driver)
{
    return driver == "vkms" || driver == "vgem";
}

// The '=' belongs to the match, so a longer key with the same beginning is not taken for this one.
// With key "DRIVER", the line "DRIVER=i915" gives "i915". A missing key and an empty value both
// come back empty.
QByteArray ueventValue(const QByteArray& uevent, const QByteArray& key)
{
    for (const QByteArray& line : uevent.split('\n')) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

} // namespace

// The first matching line answers for all processors. Only the first colon splits, so a value may
// hold colons itself, and the tabs that pad the key are trimmed before comparing.
QString cpuModelName(const QByteArray& cpuInfo)
{
    for (const QByteArray& line : cpuInfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == "model name")
            return QString::fromUtf8(line.mid(colon + 1)).trimmed();
    }
    return {};
}

QString cpuBrandName()
{
    // The instruction is asked first; /proc/cpuinfo serves processors without it or without a
    // brand text.
    const QString brand = processorBrandFromCpuid();
    if (!brand.isEmpty())
        return brand;
    QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuInfo.open(QIODevice::ReadOnly))
        return {};
    return cpuModelName(cpuInfo.readAll());
}

QString screenCountLine(qsizetype count)
{
    return QStringLiteral("Display: %1 %2").arg(count).arg(count == 1 ? QStringLiteral("screen") : QStringLiteral("screens"));
}

// The native size is the logical size times the ratio: 1536x864 at DPR 1.25 is logged as
// 1920x1080.
QString screenLine(int index, const ScreenFacts& screen)
{
    // One pass over all placeholders, so a screen name that holds "%4" stays as it is.
    return QStringLiteral("  [%1]%2 \"%3\": %4x%5 logical px, DPR %6 -> %7x%8 native px, "
                          "%9 logical DPI / %10 physical DPI, %11 Hz")
        .arg(QString::number(index), screen.primary ? QStringLiteral(" PRIMARY") : QString(), screen.name,
             QString::number(screen.width), QString::number(screen.height),
             QString::number(screen.devicePixelRatio, 'g', 3), rounded(screen.width * screen.devicePixelRatio),
             rounded(screen.height * screen.devicePixelRatio), rounded(screen.logicalDpi),
             rounded(screen.physicalDpi), QString::number(screen.refreshRate, 'f', 0));
}

QString systemScaleLine(double systemDpi)
{
    // The percentage is taken from the rounded DPI, so the two numbers in the line agree: 143.7
    // becomes 144 DPI and 150%.
    const qint64 dpi = std::llround(systemDpi);
    return QStringLiteral("  Display scale: %1% (%2 DPI) -- Floor policy: fractional scales render at "
                          "native px (DPR 1), integer scales (>=200%) honoured at full DPR")
        .arg(rounded(double(dpi) * 100.0 / referenceDpi), QString::number(dpi));
}

QStringList graphicsAdapterLines(const QString& drmFolder)
{
    const QDir drm(drmFolder);
    if (!drm.exists())
        return {QStringLiteral("GPU: (no DRM device folder, no adapters listed)")};

    // "card0", "card1", ...; the connectors ("card0-HDMI-A-1") and render nodes are
    // not adapters.
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    // The number comes first in the pair so that the sort is numeric: "card2" goes before
    // "card10", which sorting by name would reverse.
    QList<std::pair<int, QString>> cards;
    for (const QString& name : drm.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = cardName.match(name);
        if (match.hasMatch())
            cards.append({match.captured(1).toInt(), name});
    }
    std::sort(cards.begin(), cards.end());

    QStringList lines;
    // The index logged is the place in the sorted list, not the card's number: with only "card1"
    // and "card2" present, "card1" is GPU[0]. A skipped card still uses up its index, so the
    // logged numbers can have gaps.
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const QString device = drm.filePath(cards.at(index).second) + QStringLiteral("/device");
        QFile ueventFile(device + QStringLiteral("/uevent"));
        if (!ueventFile.open(QIODevice::ReadOnly))
            continue;
        const QByteArray uevent = ueventFile.readAll();
        const QByteArray driver = ueventValue(uevent, "DRIVER");
        const QByteArray pciId = ueventValue(uevent, "PCI_ID");
        // One of the two is enough for a line; a device that tells neither has nothing to be named
        // by.
        if (driver.isEmpty() && pciId.isEmpty())
            continue;
        QString description = driver.isEmpty() ? QStringLiteral("unknown driver") : QString::fromLatin1(driver);
        if (!pciId.isEmpty())
            description += QStringLiteral(" (PCI %1)").arg(QString::fromLatin1(pciId));

        // Only some drivers tell their dedicated memory; the others count as 0.
        double vramBytes = 0;
        // The file gives bytes: 8589934592 is logged as 8192 MB. Text that is not a number
        // converts to 0, like a missing file.
        QFile vram(device + QStringLiteral("/mem_info_vram_total"));
        if (vram.open(QIODevice::ReadOnly))
            vramBytes = vram.readAll().trimmed().toDouble();

        lines.append(QStringLiteral("GPU[%1]: %2 [%3 MB dedicated VRAM%4]")
                         .arg(QString::number(index), description, rounded(vramBytes / 1048576.0),
                              isSoftwareDriver(driver) ? QStringLiteral(", software") : QString()));
    }
    // Reached when the folder exists but no card in it could be described, which the log keeps
    // apart from a missing folder.
    if (lines.isEmpty())
        lines.append(QStringLiteral("GPU: (no DRM adapters enumerated)"));
    return lines;
}

void logDisplayDiagnostics()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* primary = QGuiApplication::primaryScreen();
    qCInfo(lcGui).noquote() << screenCountLine(screens.size());
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens.at(i);
        // The values are matched by position, so their order must follow what ScreenFacts expects.
        const ScreenFacts facts{screen->name(),
                                screen == primary,
                                screen->geometry().width(),
                                screen->geometry().height(),
                                screen->devicePixelRatio(),
                                screen->logicalDotsPerInch(),
                                screen->physicalDotsPerInch(),
                                screen->refreshRate()};
        qCInfo(lcGui).noquote() << screenLine(i, facts);
    }
    // Without a primary screen the reference value stands in, and the line reads 100% (96 DPI).
    qCInfo(lcGui).noquote() << systemScaleLine(primary ? primary->logicalDotsPerInch() : referenceDpi);
}

void logCpuGpuDiagnostics()
{
    const QString brand = cpuBrandName();
    qCInfo(lcGui).noquote() << QStringLiteral("CPU: %1 [%2, %3 logical cores]")
                                   .arg(brand.isEmpty() ? QStringLiteral("(unknown)") : brand,
                                        QSysInfo::currentCpuArchitecture(),
                                        QString::number(QThread::idealThreadCount()));
    for (const QString& line : graphicsAdapterLines(QStringLiteral("/sys/class/drm")))
        qCInfo(lcGui).noquote() << line;
}

} // namespace velorin::maingui
