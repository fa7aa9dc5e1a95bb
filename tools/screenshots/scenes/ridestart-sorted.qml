// The recorded table sorted by power, highest first, with the own-rides chip's neighbours:
// the arrow on the power header, the picks following their rides.
import QtQuick
import "parts"

RideStartScene {
    sortColumn: 4
    sortAscending: false
    selectedRows: [1]
}
