#pragma once

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTextItem>

#include <vector>

namespace velorin::test {

// A paint device that keeps what is drawn on it instead of pixels: every line with the pen
// it was drawn with, and every text with where it starts. For tests of what a painter
// writes and where, which pixels alone cannot tell (a label's words, a dash pattern).
// Coordinates are as the painter gave them, before its transform.
// Header-only so that tests of every room with a painter can use it.
class PaintRecorder : public QPaintDevice {
public:
    struct Line {
        QLineF line;
        QColor color;
        Qt::PenStyle style;
    };
    struct Text {
        QString text;
        QPointF position; // the start of the baseline
        QColor color;
    };

    explicit PaintRecorder(QSize size) : m_size(size), m_engine(this) {}

    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }

    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Text>& texts() const { return m_texts; }
    // Polygons and rectangles filled: the silhouette's stretches and the background.
    int fills() const { return m_fills; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(PaintRecorder* device) : QPaintEngine(AllFeatures), m_device(device) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                m_pen = state.pen();
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->m_lines.push_back({lines[i], m_pen.color(), m_pen.style()});
        }
        void drawTextItem(const QPointF& position, const QTextItem& item) override
        {
            m_device->m_texts.push_back({item.text(), position, m_pen.color()});
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++m_device->m_fills; }
        void drawRects(const QRectF*, int count) override { m_device->m_fills += count; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    private:
        PaintRecorder* m_device;
        QPen m_pen;
    };

    QSize m_size;
    Engine m_engine;
    std::vector<Line> m_lines;
    std::vector<Text> m_texts;
    int m_fills = 0;
};

} // namespace velorin::test
