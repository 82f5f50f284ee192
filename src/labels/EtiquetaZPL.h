#pragma once

// Template (ZPL) layouts: the label's named values and their printing.

namespace labels {} // namespace labels
