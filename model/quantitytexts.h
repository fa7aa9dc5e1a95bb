#pragma once

#include "model/quantities.h"

#include <QString>

namespace velorin::model::quantities {

// The name and the short name of a quantity, translated in the context
// "QuantityPrinter"; a quantity without an entry has the empty text.
QString quantityName(Quantity quantity);
QString quantityAbbreviation(Quantity quantity);

} // namespace velorin::model::quantities
