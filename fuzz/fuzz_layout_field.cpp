// A fixed-field layout's field as an expression of the render query: any
// content, format, size and order from the layout tables, against any field
// names of the data query, is refused or stays inside literals and names.

#include "FuzzInput.h"
#include "SqlShape.h"
#include "labels/LayoutFieldExpression.h"
#include "session/ModuleError.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzinput::Pieces in = fuzzinput::split(data, size, 6);
    static const std::array<QString, 4> kinds{"V", "U", "C", ""};
    labels::CampoLayout campo;
    campo.fixo = in.options & 1;
    campo.eliminaEspacoVazio = (in.options >> 1) & 1;
    campo.tipo = (in.options & 0x80) ? in.text(5) : kinds[(in.options >> 2) % kinds.size()];
    campo.conteudo = in.text(0);
    campo.formato = in.text(1);
    campo.tamanho = in.text(2);
    campo.ordemRegistro = in.text(3);
    std::vector<data::FieldInfo> dados{
        {in.text(0).toUpper(), in.text(0), data::FieldKind::Text, 25},
        {in.text(4), in.text(4), data::FieldKind::Float, 1700},
        {QStringLiteral("DATA"), QStringLiteral("data"), data::FieldKind::DateTime, 1114}};
    QString selectList = QStringLiteral("SELECT 1");
    bool direct = false;
    try {
        labels::LayoutFieldExpression(campo, dados, selectList, direct);
    } catch (const session::ModuleError&) {
        return 0;
    }
    fuzzcheck::expectOneStatement(selectList);
    return 0;
}
