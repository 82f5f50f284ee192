#include "labels/LayoutFieldExpression.h"

namespace labels {} // namespace labels
