// How far a dial cell's main figure shrinks so that it stays clear of its label, inside its
// cell and above the cell's second row. A face wider or taller than the design's (the
// seven-segment ones) would otherwise run the digits into their neighbours. The figure keeps
// its design size when it fits; it shrinks about the top of its digits at the aligned end,
// so the figure's text, font and box stay as the cell lays them out. Everything is measured
// at the design sizes and from the layout of the boxes, never from the drawn (scaled) texts,
// so the fit cannot feed back on itself.
import QtQuick

QtObject {
    id: fit

    // The figure, and the second row's figure below it (null: nothing below).
    property Text value: null
    property Text below: null
    // The width the figure's digits may take, from the end of its box it shrinks toward (the
    // aligned end) to the far edge of its digits.
    property real room: 0
    // That end: its alignment's, unless the figure's own transform shrinks it toward another.
    property int edge: fit.value ? fit.value.horizontalAlignment : Text.AlignLeft
    // Kept between the figure's digits and those of the row below.
    property real gap: 2

    // The figure's digits' top in the figure's own box: the scale's fixed point.
    readonly property real inkTop: fit.value ? fit.value.baselineOffset + fit._valueMetrics.tightBoundingRect.y : 0
    readonly property real scale: Math.min(fit._fitOf(fit._reach, fit.room),
                                           fit._fitOf(fit._valueMetrics.tightBoundingRect.height, fit._roomAbove))
    // The figure's transform: the shrink about the top of its digits, at its aligned end.
    readonly property Scale shrink: Scale {
        origin.x: !fit.value || fit.value.horizontalAlignment === Text.AlignLeft ? 0
                : fit.value.horizontalAlignment === Text.AlignHCenter ? fit.value.width / 2 : fit.value.width
        origin.y: fit.inkTop
        xScale: fit.scale
        yScale: fit.scale
    }
    // How far the figure's baseline rises as it shrinks: a unit on that baseline moves with it.
    readonly property real baselineLift: fit.value ? (1 - fit.scale) * (fit.value.baselineOffset - fit.inkTop) : 0

    // What the measures read before the cell hands them its texts.
    readonly property font _noFont: Qt.font({ "pixelSize": 1 })
    // Figures are padded with spaces, which the measures must not count.
    readonly property TextMetrics _valueMetrics: TextMetrics {
        text: fit.value ? fit.value.text.trim() : ""
        font: fit.value ? fit.value.font : fit._noFont
    }
    readonly property TextMetrics _belowMetrics: TextMetrics {
        text: fit.below ? fit.below.text.trim() : ""
        font: fit.below ? fit.below.font : fit._noFont
    }
    // How far the digits reach from that end: a figure's first digit starts a little inside
    // its advance and its last ends a little before its box's end, and the digits must stay
    // clear of a label by their ink, not by their box.
    readonly property real _reach: fit.edge === Text.AlignRight
                                   ? fit._valueMetrics.advanceWidth - fit._valueMetrics.tightBoundingRect.x
                                   : fit.edge === Text.AlignHCenter ? fit._valueMetrics.tightBoundingRect.width
                                   : fit._valueMetrics.tightBoundingRect.x + fit._valueMetrics.tightBoundingRect.width
    readonly property real _roomAbove: (fit.value && fit.below && fit._belowMetrics.text.length > 0)
                                       ? fit.below.y + fit.below.baselineOffset + fit._belowMetrics.tightBoundingRect.y
                                         - fit.gap - (fit.value.y + fit.inkTop)
                                       : Infinity

    function _fitOf(needed, available) {
        return needed > available && needed > 0 ? Math.max(0, available) / needed : 1
    }
}
