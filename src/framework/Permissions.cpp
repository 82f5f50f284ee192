#include "framework/Permissions.h"

#include "data/Query.h"

#include <QStringList>

namespace framework {

Permissions readPermissions() {
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringList{QStringLiteral("SELECT NVL(torel.pkg_torel.get_NO_INSERT(),0) NO_INSERT, "
                                        "NVL(torel.pkg_torel.get_NO_UPDATE(),0) NO_UPDATE, "
                                        "NVL(torel.pkg_torel.get_NO_DELETE(),0) NO_DELETE from DUAL")});
    q.open();
    auto prohibited = [&q](const char* name) {
        const data::Variant v = q.value(QString::fromLatin1(name));
        return !v.isNull() && v.toDouble() == 1;
    };
    Permissions p;
    p.NO_Insert = prohibited("NO_INSERT");
    p.NO_Update = prohibited("NO_UPDATE");
    p.NO_Delete = prohibited("NO_DELETE");
    return p;
}

} // namespace framework
