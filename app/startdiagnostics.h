#pragma once

#include <QString>
#include <QStringList>

// The start lines that describe the machine: screens, processor and graphics
// adapters, so a log sent in tells what the program ran on.
namespace velorin::maingui {

struct ScreenFacts {
    QString name;
    bool primary = false;
    int width = 0;  // logical pixels
    int height = 0; // logical pixels
    double devicePixelRatio = 1.0;
    double logicalDpi = 96.0;
    double physicalDpi = 96.0;
    double refreshRate = 0.0;
};

// One information line per screen after a line with their count, then the system
// scale (the primary screen's logical DPI, 96 without a screen).
void logDisplayDiagnostics();
// The processor line, then one line per graphics adapter the kernel lists.
void logCpuGpuDiagnostics();

// The processor's brand text: CPUID on x86-64, else the kernel's cpuinfo; empty when
// neither tells.
QString cpuBrandName();
// The first "model name" of a cpuinfo text, trimmed; empty when there is none.
QString cpuModelName(const QByteArray& cpuInfo);

QString screenCountLine(qsizetype count);
QString screenLine(int index, const ScreenFacts& screen);
QString systemScaleLine(double systemDpi);
// One line per DRM card below the folder ("cardN"), in card order, or the line that
// says why there is none.
QStringList graphicsAdapterLines(const QString& drmFolder);

} // namespace velorin::maingui
