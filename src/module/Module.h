#pragma once

#include <functional>

struct pg_conn;

namespace prelabel {
class TF_PreEtiqueta;
}

namespace module {

class ModuleApplication;

// The module's life inside the host, in the order the host drives it:
// start-up when the library is loaded, DBSync with the host's connection,
// Ex_F_PreEtiqueta for each opening of the window, LibExit before unloading.
// Everything runs on the host's GUI thread.

// Creates the application object and, in this order, the search dialogs, the
// error window and the session data module. Needs the host's QApplication;
// returns false (and does nothing) while there is none. Runs once.
bool ModuleStartup();
bool isStarted();
ModuleApplication* application();

// Adopts the host's connection, reads and deletes the host's session
// parameters, makes them the parameter list of "Data_Base" and activates the
// language of "LANGUAGE" (Portuguese when missing or no number). Database
// failures are raised to the caller.
void DBSync(pg_conn* hostConnection);

// Clocks of the server time check, in days.
struct Clocks {
    std::function<double()> server;
    std::function<double()> local;
};
Clocks systemClocks();

// True when server time S and local time L are more than 3 hours apart
// (exactly 3 hours passes).
bool serverTimeDiffers(double server, double local);

// Creates a pre-label window owned by the application object, makes it the
// current one and shows it: modal after the server time check (the window
// is destroyed when the call returns), non-modal without it (the window lives
// until LibExit, hidden when closed).
void Ex_F_PreEtiqueta(bool modal, const Clocks& clocks = systemClocks());
void ShowPreLabelForm(prelabel::TF_PreEtiqueta* window, bool modal, const Clocks& clocks);

// Lets running label jobs end, for a bounded time (see endLabelJobs in
// Module.cpp), then destroys the module-wide objects in the order of their
// creation (each reference cleared before its object goes), then the
// application object with any window still open, and finally lets Qt drop
// every pending deletion and the module's translators, so that nothing of the
// module outlives dlclose. When a job does not end, it gives up with a log
// line and leaves the module loaded and whole, for that job.
void LibExit();

} // namespace module
