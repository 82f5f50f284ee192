#pragma once

#include <QString>

#include <functional>

struct pg_conn;

namespace host {

// The pre-label module, loaded with dlopen. Calls of its exports report what
// escapes them (a database failure inside DBSync, say) instead of letting it
// end the host.
class ModuleLibrary {
public:
    using Reporter = std::function<void(const QString& step, const QString& error)>;

    // Loads the library and resolves DBSync, Ex_F_PreEtiqueta and LibExit;
    // raises HostError when either fails.
    ModuleLibrary(const QString& path, Reporter reporter);
    // Unloads the library (LibExit must have been called before).
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Each returns false when the export raised (after reporting it).
    bool dbSync(pg_conn* connection);
    bool exPreEtiqueta(bool modal);
    bool libExit();

private:
    bool call(const QString& step, const std::function<void()>& body);

    void* m_handle = nullptr;
    void (*m_dbSync)(void*, pg_conn*, void*) = nullptr;
    void (*m_exPreEtiqueta)(void*, unsigned char) = nullptr; // Modal: a one-byte Boolean
    void (*m_libExit)() = nullptr;
    Reporter m_reporter;
};

} // namespace host
