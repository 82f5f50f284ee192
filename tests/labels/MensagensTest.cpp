// The engine's texts in the catalogues: each text the engine can show has a
// Spanish and an English translation that keeps its variable parts.
#include "LabelTestSupport.h"

#include "labels/Mensagens.h"
#include "session/DataFolder.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

using labels::Mensagens;

namespace {

// The same context serves twice: it filters what the recorder notes and it is the key of each
// catalogue lookup below. It has to be the context the engine's texts are asked under, or nothing
// is noted and the size check fails.
const char* const kContexto = "labels::Mensagens";

// Notes every text asked of the catalogues and translates none.
class Anotador : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (qstrcmp(context, kContexto) == 0)
            textos << QString::fromUtf8(sourceText);
        // A null string means "no translation here", so Qt goes on to any other installed
        // translator and at last to the source text.
        return {};
    }
    // With no catalogue loaded, the base class would report itself empty, and installTranslator
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const in QTranslator and still has to add to the list.
    mutable QStringList textos;
};

// Every message of the engine, its variable parts filled with stand-ins.
QStringList todasAsMensagens() {
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    using M = Mensagens;
    // Kept by hand: a message missing from this list is never called, so its texts go unchecked.
    // Calling the functions is what matters, since each call makes the installed recorder note its
    // source texts.
    return {
        M::problemasAoGerar(a),
        M::erroDesconhecido(),
        M::etiquetaPallet(),
        M::caixaNaoGerada(a),
        M::numeroNaoGerado(),
        M::empresaDaLinhaIlegivel(a, b),
        M::numeracaoIlegivel(a, b),
        M::linhaSemCodigoFabrica(a),
        M::codigoFabricaNaoNumerico(a, b),
        M::layoutNaoEncontrado(a),
        M::layoutInativo(a),
        M::erroRenderizacao(a, b, a),
        M::etiquetaSemLinhas(a, b, 1),
        M::layoutNaoLocalizado(a),
        M::sqlVazio(a),
        M::zplVazio(a, b),
        M::resolucaoNaoPrevista(a, b),
        M::parametroNaoPrevisto(a, b),
        M::parametroInvalido(a, b, a),
        M::pastaNaoCriada(a, b),
        M::pastaInacessivel(a, b),
        M::pastaNaoEPasta(a),
        M::pastaAlheia(a),
        M::portaNaoAbre(a),
        M::envioFalhou(),
        M::fechamentoFalhou(),
        M::conexaoComPorta(a),
        M::arquivoInacessivel(a),
        M::arquivoIlegivel(a),
        M::impressoraPadraoAusente(),
        M::filaAdicionar(5),
        M::filaTransferir(5),
        M::filaEscalonar(5),
        M::nenhumaImpressora(),
        M::ipv6SemColchetes(a),
        M::enderecoNaoEncontrado(a),
        M::enderecoSemResposta(a, 5),
        M::conexaoRecusada(a),
        M::conexaoSemResposta(a, 5),
        M::conexaoImpossivel(a),
        M::recepcaoParada(a, 5),
        M::conexaoEncerrada(a),
        M::estadoSemResposta(a, 5),
        M::etiquetaIncompleta(a, 5),
        M::estadoInvalido(a),
        M::impressoraNaoPronta(a, b),
        M::semPapel(),
        M::semRibbon(),
        M::cabecaAberta(),
        M::emPausa(),
        M::codigoIlegivel(a, b, a),
        M::codigoComOutrosDados(a, b, a, b, a),
        M::codigoForaDaLargura(a, b, a, 5),
        M::codigoForaDoComprimento(a, b, a, 5),
        M::validadeInvalida(a),
        M::rastreabilidadeExcedida(a, b),
        M::codigoFabricaNaoParametrizado(a),
        M::ordemNaoInformada(),
        M::informeLote(),
        M::informeProduto(),
        M::informeQuantidade(),
        M::taraNegativa(),
        M::pesoZerado(),
        M::abaixoDoMinimo(a),
        M::acimaDoMaximo(a),
        M::pesoForaDosLimites(a, b),
        M::itemEmPausa(),
        M::itemConcluido(),
        M::producaoManual(a, b),
        M::retornoExcedeItem(),
        M::idiomaNaoCadastrado(),
        M::producaoAlemDoEstoqueFuturo(a, b),
        M::ordemNaoIniciada(),
        M::semParametroRendimento(a),
        M::saldoInsuficiente(a, b, a, b, a),
        M::semSaldoRetorno(a),
    };
}

// A set, so a translation may reorder or repeat the placeholders: "%1 de %2" and "%2: %1" both
// give {%1, %2}.
QSet<QString> marcadores(const QString& texto) {
    static const QRegularExpression marcador(QStringLiteral("%[1-9]"));
    QSet<QString> encontrados;
    for (const QRegularExpressionMatch& m : marcador.globalMatch(texto))
        encontrados << m.captured();
    return encontrados;
}

TEST(Mensagens, EveryTextOfTheEngineIsTranslatedWithItsVariablePartsInEachCatalogue) {
    Anotador anotador;
    // Must be in place before the messages are built, because the texts are noted only while they
    // are being asked for.
    QCoreApplication::installTranslator(&anotador);
    const QStringList mensagens = todasAsMensagens();
    QCoreApplication::removeTranslator(&anotador);
    QStringList fontes = anotador.textos;
    fontes.removeDuplicates();
    // Guards against a check that passes over an empty list. A message may be put together from
    // several texts, so there can be more sources than messages.
    ASSERT_GE(fontes.size(), mensagens.size()) << "each message asks the catalogues for its texts";

    for (const char* catalogo : {"prelabel_es", "prelabel_en"}) {
        SCOPED_TRACE(catalogo);
        // Queried directly and never installed, so a missing entry comes back empty instead of
        // falling back to the source text, which would hide the gap.
        QTranslator traducoes;
        ASSERT_TRUE(traducoes.load(QString::fromLatin1(catalogo), session::dataFolder()));
        for (const QString& fonte : std::as_const(fontes)) {
            const QString traducao = traducoes.translate(kContexto, fonte.toUtf8().constData());
            EXPECT_FALSE(traducao.trimmed().isEmpty()) << "no translation of: " << fonte.toStdString();
            // A lost placeholder would drop a value from the message, and an extra one would be
            // shown to the operator as it stands.
            EXPECT_EQ(marcadores(traducao), marcadores(fonte)) << fonte.toStdString();
            // Compared in both directions: a blank added by the translation fails just like one it
            // lost.
            EXPECT_EQ(traducao.endsWith(QLatin1Char(' ')), fonte.endsWith(QLatin1Char(' ')))
                << "a text followed by more keeps its trailing blank: " << fonte.toStdString();
        }
    }
}

} // namespace
