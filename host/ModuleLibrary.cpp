#include "ModuleLibrary.h"

#include "HostSession.h"

#include <dlfcn.h>

#include <exception>

namespace host {

namespace {
template <class F> F resolve(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (!symbol)
        throw HostError(QStringLiteral("the module has no export %1").arg(QString::fromLatin1(name)));
    return reinterpret_cast<F>(symbol);
}
} // namespace

ModuleLibrary::ModuleLibrary(const QString& path, Reporter reporter) : m_reporter(std::move(reporter)) {
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw HostError(QStringLiteral("could not load the module: ") + QString::fromLocal8Bit(dlerror()));
    try {
        m_dbSync = resolve<decltype(m_dbSync)>(m_handle, "DBSync");
        m_exPreEtiqueta = resolve<decltype(m_exPreEtiqueta)>(m_handle, "Ex_F_PreEtiqueta");
        m_libExit = resolve<decltype(m_libExit)>(m_handle, "LibExit");
    } catch (...) {
        dlclose(m_handle);
        throw;
    }
}

ModuleLibrary::~ModuleLibrary() {
    dlclose(m_handle);
}

bool ModuleLibrary::call(const QString& step, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        m_reporter(step, QString::fromUtf8(e.what()));
    } catch (...) {
        m_reporter(step, QStringLiteral("unknown exception"));
    }
    return false;
}

bool ModuleLibrary::dbSync(pg_conn* connection) {
    return call(QStringLiteral("DBSync"), [&] { m_dbSync(nullptr, connection, nullptr); });
}

bool ModuleLibrary::exPreEtiqueta(bool modal) {
    return call(QStringLiteral("Ex_F_PreEtiqueta"), [&] { m_exPreEtiqueta(nullptr, modal ? 1 : 0); });
}

bool ModuleLibrary::libExit() {
    return call(QStringLiteral("LibExit"), [&] { m_libExit(); });
}

} // namespace host
