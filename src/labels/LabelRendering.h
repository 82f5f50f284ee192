#pragma once

// A label rendered to the bytes its printer would receive, without a job:
// nothing is written to a port, a file or the database. The pieces the job's
// own printing step shares with it are here as well.

#include "data/Types.h"
#include "labels/EtiquetaRenderizada.h"
#include "labels/LayoutCamposFixos.h"
#include "labels/LayoutParameters.h"
#include "labels/TEtiqueta.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace labels {

// Renders the primary layout of a record as an ordinary (not internal) label
// job would print it, with the resolution code given (empty: the station's):
// the bytes its port or the spooler would receive (see EtiquetaRenderizada).
// Runs the same statements as the job's printing step, on the job's
// connection (the record's dataBaseName, else "data_base") and on
// "Data_Base", so it sees what that connection's open transaction holds. The
// layout is not marked used and nothing is cancelled or recorded. Failures are
// raised as session::ModuleError with the text the job shows for them (an
// unknown layout, the template errors, an inactive fixed-field layout, a data
// query without rows, a rendering error), a failing template data query as
// the database's own error.
EtiquetaRenderizada renderLabel(const TEtiqueta& etiqueta, const QString& resolucao = {});

// The printer resolution of a code: "1" 203, "2" 300, "3" 600 dpi; 0 otherwise.
int dpiDaResolucao(const QString& codigo);

// A text as SendToPrinterPort writes it: UTF-8 followed by a carriage return
// and a line feed; nothing for a blank text.
QByteArray bytesDaPorta(const QString& texto);

// --- shared with the job's printing step

// The template path's values: the label's parameters that the data query to
// be run declares (the record's fixed query, else the layout's); look-ups
// through the job's reads when given.
std::unique_ptr<TParametrosEtiquetaList>
ParametrosDoModelo(const TEtiqueta& etiqueta, const CabecalhoLayout& cabecalho, const QString& dataBaseName,
                   int32_t quantidadeEtiquetasInternas, const ParametrosAdicionais& adicionais,
                   LeiturasDoTrabalho* leituras = nullptr);

// The operator's texts of the failures from what the rendering holds;
// numero is the layout as plain text.
QString TextoErroRenderizacao(const CabecalhoLayout& cabecalho, const QString& erro);
QString TextoSemLinhas(const QString& numero, const std::vector<data::Param>& parametros);

} // namespace labels
