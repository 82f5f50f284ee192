#pragma once

namespace framework {

// The user's prohibitions for the list windows, as the ERP's permission
// package gives them: only the value 1 prohibits; any other value, and none,
// allows.
struct Permissions {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads them on the module's database "Data_Base" with a query of its own,
// freed on every way out. A failure (a missing package, no connection) is
// raised to the caller.
Permissions readPermissions();

} // namespace framework
