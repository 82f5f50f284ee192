#include "labels/EtiquetaZPL.h"

namespace labels {} // namespace labels
