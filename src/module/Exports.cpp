// The three entry points of the module and its start-up on load. The host is
// C++ built with the same compiler: an exception raised by DBSync (a database
// failure) reaches the host's call as a std::exception.
#include "module/Module.h"

#define PRELABEL_EXPORT extern "C" __attribute__((visibility("default")))

PRELABEL_EXPORT void DBSync(void* /*unused*/, pg_conn* hostConnection, void* /*unused*/) {
    module::DBSync(hostConnection);
}

// Modal is the host's one-byte Boolean, where any non-zero byte means true; a
// C++ bool parameter may only ever hold 0 or 1.
PRELABEL_EXPORT void Ex_F_PreEtiqueta(void* /*unused*/, unsigned char Modal) {
    module::Ex_F_PreEtiqueta(Modal != 0);
}

PRELABEL_EXPORT void LibExit() {
    module::LibExit();
}

namespace {
// A host that loads the module before it has its QApplication gets the
// start-up with its first call instead.
__attribute__((constructor)) void moduleLoaded() {
    module::ModuleStartup();
}
} // namespace
