#pragma once

// A fixed-field layout rendered for one label: text lines in a temporary
// file, or, when a field holds hex-encoded Unicode text, one text for the
// printer port.

#include "data/Types.h"
#include "labels/LabelFiles.h"
#include "labels/LeiturasDoTrabalho.h"
#include "labels/TEtiqueta.h"

#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {
class Query;
}

namespace labels {

class LayoutCamposFixos {
public:
    enum class Resultado { Renderizado, SemLinhas };
    using Mensagem = std::function<void(const QString& texto, int tamanhoFonte)>;

    // impressaoDll is the job's direct-mode flag: set while the select list
    // is built, as soon as a field of hex Unicode text is met. The layout's
    // fields and the look-ups of its parameters come from the job's reads.
    LayoutCamposFixos(const TEtiqueta& etiqueta, QString dataBaseName, CabecalhoLayout cabecalho,
                      bool& impressaoDll, LeiturasDoTrabalho& leituras);
    ~LayoutCamposFixos();
    LayoutCamposFixos(const LayoutCamposFixos&) = delete;
    LayoutCamposFixos& operator=(const LayoutCamposFixos&) = delete;

    // Creates the file in pasta (see prepareLabelFolder), refuses an inactive
    // layout (after showing its message through mostra), runs the data query,
    // builds and runs the render query and writes the output. SemLinhas: the
    // render query gave no row, or only blank ones; nothing was written. Every failure is raised;
    // a refusal and too many file name collisions as the silent abort.
    Resultado renderiza(const QString& pasta, const QString& numeroLayout, const Mensagem& mostra);

    // The same rendering in memory only: no folder, no file. saida() then
    // holds what the label gives.
    Resultado monta(const QString& numeroLayout, const Mensagem& mostra);
    // File mode: the lines as the file holds them, each ending in a carriage
    // return and a line feed, in the module's code page. Direct mode: the
    // text as the port receives it (UTF-8 and a line break; nothing when it
    // is blank).
    QByteArray saida() const;

    // Closes the file; false when what was written could not be completed.
    bool finaliza();
    // Direct mode: the joined text for the port.
    const QString& textoDireto() const { return m_texto; }

    void fechaArquivo();
    void liberaConsultas();

    const QString& arquivo() const { return m_arquivo; }
    // The file was created by this rendering (and is ours to remove).
    bool arquivoCriado() const { return m_criado; }
    // The file this rendering created, to be read back and nothing else.
    std::optional<FileIdentity> identidade() const {
        return m_criado ? std::optional<FileIdentity>(m_identidade) : std::nullopt;
    }
    // The data query's parameters with their values.
    std::vector<data::Param> parametros() const;

    // The file name of a box number in the folder: "etiqueta_" and the number
    // with whatever could lead out of the folder replaced.
    static QString nomeArquivo(const QString& pasta, const QString& numeroCaixa);

private:
    void criaArquivo(const QString& pasta);
    QString fonte() const;
    void abreDados();
    QString montaSelect();
    void abreRender(const QString& select);
    void montaSaida();
    void gravaArquivo();

    const TEtiqueta& m_etiqueta;
    QString m_dataBaseName;
    CabecalhoLayout m_cabecalho;
    bool& m_impressaoDll;
    LeiturasDoTrabalho& m_leituras;
    QString m_arquivo;
    QFile m_file;
    bool m_criado = false;
    FileIdentity m_identidade;
    QString m_texto;     // direct mode
    QByteArray m_linhas; // file mode
    std::unique_ptr<data::Query> m_dados;
    std::unique_ptr<data::Query> m_render;
};

} // namespace labels
