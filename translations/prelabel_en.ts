<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ShowPreLabelForm</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Closes the window</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PreEtiqueta</name>
    <message>
        <source>Etiquetas impressas</source>
        <translation>Printed labels</translation>
    </message>
    <message>
        <source>Mostra as etiquetas impressas e reimprime uma delas</source>
        <translation>Shows the printed labels and reprints one of them</translation>
    </message>
    <message>
        <source>Pré Etiqueta</source>
        <translation>Pre-label</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>messages::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>The connection to the database was lost.</translation>
    </message>
</context>
<context>
    <name>messages::TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>framework::TF_FiltroGlobal2</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>prelabel::Textos</name>
    <message>
        <source>Impressão interrompida pelo operador; as etiquetas já enviadas terminaram.</source>
        <translation>Printing stopped by the operator; the labels already sent have ended.</translation>
    </message>
    <message>
        <source>A impressora não terminou nenhuma etiqueta em %1 s; a impressão foi interrompida.</source>
        <translation>The printer finished no label in %1 s; printing was stopped.</translation>
    </message>
    <message>
        <source>Impressas: %1   Falhas: %2   Restantes: %3</source>
        <translation>Printed: %1   Failed: %2   Left: %3</translation>
    </message>
    <message>
        <source>Parando após as etiquetas já enviadas...</source>
        <translation>Stopping after the labels already sent...</translation>
    </message>
    <message>
        <source>Número Peças %1, Gerar %2</source>
        <translation>Number of Pieces %1, Generate %2</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>Layout (%1) is inactive! Change the layout in the Source Product to continue with the copy!</translation>
    </message>
    <message>
        <source>Preencher margem com valor numérico!</source>
        <translation>Fill in the margin with a numeric value!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid numeric value</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>Não enviado</source>
        <translation>Not sent</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Falha no envio</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Etiquetas impressas: %1 de %2.</source>
        <translation>Labels printed: %1 of %2.</translation>
    </message>
    <message>
        <source>Etiquetas ainda sem resposta da impressão: %1.</source>
        <translation>Labels still without an answer from printing: %1.</translation>
    </message>
    <message>
        <source>A pré-etiqueta de uma etiqueta não impressa não pôde ser excluída: %1</source>
        <translation>The pre-label of a label that did not print could not be deleted: %1</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta foi impressa: não havia etiquetas a gerar.</source>
        <translation>No label was printed: there were no labels to generate.</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port has not been selected!</translation>
    </message>
    <message>
        <source>Nenhum produto selecionado!</source>
        <translation>No product selected!</translation>
    </message>
    <message>
        <source>Informe o Número Peças e o Gerar da linha!</source>
        <translation>Enter the Number of Pieces and the Generate of the row!</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_PreEtiqueta</name>
    <message>
        <source>Pronta</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Não encontrada</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Não está pronta: %1</source>
        <translation>Not ready: %1</translation>
    </message>
    <message>
        <source>Pré Etiqueta</source>
        <translation>Pre-label</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Etiqueta Produto</source>
        <translation>Product Label</translation>
    </message>
    <message>
        <source>Etiqueta Quantidade</source>
        <translation>Quantity Label</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Geradas Hoje</source>
        <translation>Generated Today</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Consumidas</source>
        <translation>Consumed</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port has not been selected!</translation>
    </message>
</context>
<context>
    <name>TF_PreEtiquetaProduto</name>
    <message>
        <source>Pré Etiqueta Produto</source>
        <translation>Pre-label by Product</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Quantidades Peças</source>
        <translation>Piece Quantities</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Mostra a etiqueta que seria impressa, sem imprimir nem gravar nada</source>
        <translation>Shows the label that would be printed, without printing or recording anything</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_PreEtiquetaProduto</name>
    <message>
        <source>Pré Etiqueta Produto</source>
        <translation>Pre-label by Product</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Un</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Existentes</source>
        <translation>Existing</translation>
    </message>
    <message>
        <source>Sugerido</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
</context>
<context>
    <name>TF_PreEtiquetaQuantidade</name>
    <message>
        <source>Pré Etiqueta Quantidade</source>
        <translation>Pre-label by Quantity</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Mostra a etiqueta que seria impressa, sem imprimir nem gravar nada</source>
        <translation>Shows the label that would be printed, without printing or recording anything</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_PreEtiquetaQuantidade</name>
    <message>
        <source>Pré Etiqueta Quantidade</source>
        <translation>Pre-label by Quantity</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Número Peças</source>
        <translation>Number of Pieces</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>prelabel::TextosJanelas</name>
    <message>
        <source>Imprimir 1 etiqueta de %1 em %2?</source>
        <translation>Print 1 label of %1 on %2?</translation>
    </message>
    <message>
        <source>Imprimir %1 etiquetas de %2 em %3?</source>
        <translation>Print %1 labels of %2 on %3?</translation>
    </message>
    <message>
        <source>Imprimir %1 etiquetas em %2?</source>
        <translation>Print %1 labels on %2?</translation>
    </message>
    <message>
        <source>... e mais %1.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message>
        <source>Atenção: %1 etiquetas de %2, acima do sugerido (%3).</source>
        <translation>Warning: %1 labels of %2, above the suggested count (%3).</translation>
    </message>
    <message>
        <source>Atenção: %1 etiquetas de %2, mais de %3 sem sugerido.</source>
        <translation>Warning: %1 labels of %2, more than %3 with no suggested count.</translation>
    </message>
    <message>
        <source>Impressão finalizada</source>
        <translation>Printing finished</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lower &amp;case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>search::SearchDialog</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReportPanels</name>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
        <translation>Choose one of the states, "Active" or "Inactive"!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>framework::runHandler</name>
    <message>
        <source>Registro alterado por outra estação. A lista foi atualizada.</source>
        <translation>Record changed by another station. The list has been refreshed.</translation>
    </message>
</context>
<context>
    <name>search::OrdenaColuna</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
</context>
<context>
    <name>accounting::RelatorioInconsistencias</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies Report</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Nenhuma impressora padrão definida para imprimir o relatório.</source>
        <translation>No default printer is set up to print the report.</translation>
    </message>
</context>
<context>
    <name>search::SearchDialogBase</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_VisualizaEtiqueta</name>
    <message>
        <source>Visualizar Etiqueta</source>
        <translation>Label Preview</translation>
    </message>
    <message>
        <source>&amp;Avisos da visualização</source>
        <translation>Preview &amp;warnings</translation>
    </message>
    <message>
        <source>Ante&amp;rior</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>Pró&amp;xima</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>A&amp;justar à janela</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_VisualizaEtiqueta</name>
    <message>
        <source>Etiqueta %1 de %2</source>
        <translation>Label %1 of %2</translation>
    </message>
    <message>
        <source>Etiqueta como a impressora de %1 dpi a imprimiria. Nada foi impresso nem gravado.</source>
        <translation>The label as the %1 dpi printer would print it. Nothing was printed or recorded.</translation>
    </message>
    <message>
        <source>Número da pré-etiqueta fictício (%1): o número real é gerado na impressão.</source>
        <translation>Stand-in pre-label number (%1): the real number is drawn when printing.</translation>
    </message>
    <message>
        <source>Código alfanumérico fictício (%1): o código real é gerado na impressão.</source>
        <translation>Stand-in alphanumeric code (%1): the real code is drawn when printing.</translation>
    </message>
    <message>
        <source>Nenhum aviso.</source>
        <translation>No warnings.</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta para mostrar.</source>
        <translation>No label to show.</translation>
    </message>
    <message>
        <source>A impressora desta estação tem o código de resolução "%1", para o qual o layout não tem modelo.</source>
        <translation>This station&apos;s printer has the resolution code "%1", for which the layout has no template.</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <source>%1: o código de barras não pode ser gerado (%2).</source>
        <translation>%1: the bar code cannot be made (%2).</translation>
    </message>
    <message>
        <source>%1: barras de %2 pontos desenhadas com %3.</source>
        <translation>%1: bars of %2 dots drawn with %3.</translation>
    </message>
    <message>
        <source>%1 (byte %2) passa da borda da etiqueta; a parte de fora não é impressa.</source>
        <translation>%1 (byte %2) runs past the label&apos;s edge; the part outside is not printed.</translation>
    </message>
    <message>
        <source>%1 etiquetas; desenhadas as primeiras %2.</source>
        <translation>%1 labels; the first %2 drawn.</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta para desenhar.</source>
        <translation>No label to draw.</translation>
    </message>
    <message>
        <source>Texto grande demais para a pré-visualização; mostradas %1 de %2 linhas.</source>
        <translation>Text too large for the preview; %1 of %2 lines shown.</translation>
    </message>
    <message>
        <source>^FB: o texto ocupa %1 linhas e o bloco tem %2; as demais são impressas sobre a última.</source>
        <translation>^FB: the text takes %1 lines and the block has %2; the others are printed over the last one.</translation>
    </message>
    <message>
        <source>A fonte %1 é desenhada como a fonte 0.</source>
        <translation>Font %1 is drawn as font 0.</translation>
    </message>
    <message>
        <source>o caractere de função FNC1 (&gt;8) não é desenhado.</source>
        <translation>the FNC1 function character (&gt;8) is not drawn.</translation>
    </message>
    <message>
        <source>código de invocação &gt;%1 não é desenhado.</source>
        <translation>invocation code &gt;%1 is not drawn.</translation>
    </message>
    <message>
        <source>os dados não começam com o nível de correção e o modo (por exemplo QA,); a impressora leria os dois primeiros caracteres como tais.</source>
        <translation>the data does not start with the error correction level and the mode (for example QA,); the printer would read the first two characters as such.</translation>
    </message>
    <message>
        <source>o dígito verificador UCC não é desenhado.</source>
        <translation>the UCC check digit is not drawn.</translation>
    </message>
    <message>
        <source>o modo %1 é desenhado como Code 128 simples.</source>
        <translation>mode %1 is drawn as plain Code 128.</translation>
    </message>
    <message>
        <source>o modo byte conta %1 bytes e o campo traz %2; a impressora codifica só os %1 primeiros.</source>
        <translation>byte mode counts %1 bytes and the field carries %2; the printer encodes only the first %1.</translation>
    </message>
    <message>
        <source>EAN-13 leva 12 dígitos; recebeu %1.</source>
        <translation>EAN-13 takes 12 digits; got %1.</translation>
    </message>
    <message>
        <source>o modelo 1 é desenhado como modelo 2.</source>
        <translation>model 1 is drawn as model 2.</translation>
    </message>
    <message>
        <source>só a qualidade 200 (ECC 200) é desenhada.</source>
        <translation>only quality 200 (ECC 200) is drawn.</translation>
    </message>
    <message>
        <source>o número de colunas e linhas é escolhido pelo tamanho dos dados.</source>
        <translation>the number of columns and rows is chosen by the size of the data.</translation>
    </message>
    <message>
        <source>desenhado com a razão %1:1 entre barras largas e estreitas (^BY pede %2:1); a largura impressa difere.</source>
        <translation>drawn with a %1:1 ratio between wide and narrow bars (^BY asks for %2:1); the printed width differs.</translation>
    </message>
    <message>
        <source>sem dados: nada é desenhado.</source>
        <translation>no data: nothing is drawn.</translation>
    </message>
    <message>
        <source>^FT sem coordenada: desenhado na posição do campo anterior.</source>
        <translation>^FT without a coordinate: drawn at the previous field&apos;s position.</translation>
    </message>
    <message>
        <source>^A@: fonte por nome desenhada como a fonte 0.</source>
        <translation>^A@: font by name drawn as font 0.</translation>
    </message>
    <message>
        <source>^FD: o indicador %1 de ^FH não é seguido de dois dígitos hexadecimais.</source>
        <translation>^FD: the ^FH indicator %1 is not followed by two hexadecimal digits.</translation>
    </message>
    <message>
        <source>^FD: bytes que não são UTF-8 válido (^CI28); desenhados como �.</source>
        <translation>^FD: bytes that are not valid UTF-8 (^CI28); drawn as �.</translation>
    </message>
    <message>
        <source>^FB sem largura: a impressora não imprime o texto do campo.</source>
        <translation>^FB without a width: the printer does not print the field&apos;s text.</translation>
    </message>
    <message>
        <source>Campo sem ^FS; desenhado como se terminasse ali.</source>
        <translation>Field without ^FS; drawn as if it ended there.</translation>
    </message>
    <message>
        <source>Comando %1 (byte %2) não é interpretado pela pré-visualização; o que ele faz não aparece na figura.</source>
        <translation>Command %1 (byte %2) is not interpreted by the preview; what it does does not show in the picture.</translation>
    </message>
    <message>
        <source>O formato iniciado no byte %1 não termina com ^XZ; a impressora não imprimiria esta etiqueta.</source>
        <translation>The format started at byte %1 does not end with ^XZ; the printer would not print this label.</translation>
    </message>
    <message>
        <source>^CI%1: conjunto de caracteres desenhado como Windows-1252.</source>
        <translation>^CI%1: character set drawn as Windows-1252.</translation>
    </message>
    <message>
        <source>^CI: a troca de caracteres não é desenhada.</source>
        <translation>^CI: the character swap is not drawn.</translation>
    </message>
    <message>
        <source>^PW%1 passa da cabeça de impressão mais larga; desenhada com %2 pontos.</source>
        <translation>^PW%1 is wider than the widest print head; drawn with %2 dots.</translation>
    </message>
    <message>
        <source>^LL%1 é comprida demais para a pré-visualização; desenhada com %2 pontos.</source>
        <translation>^LL%1 is too long for the preview; drawn with %2 dots.</translation>
    </message>
    <message>
        <source>%1, parâmetro %2: %3</source>
        <translation>%1, parameter %2: %3</translation>
    </message>
    <message>
        <source>"%1" não é um número; usado %2.</source>
        <translation>"%1" is not a number; %2 used.</translation>
    </message>
    <message>
        <source>%1 fora do intervalo %2 a %3; usado %4.</source>
        <translation>%1 out of the range %2 to %3; %4 used.</translation>
    </message>
    <message>
        <source>"%1" não é um valor aceito (%2); usado %3.</source>
        <translation>"%1" is not an accepted value (%2); %3 used.</translation>
    </message>
    <message>
        <source>Comando incompleto no byte %1.</source>
        <translation>Incomplete command at byte %1.</translation>
    </message>
    <message>
        <source>Dados fora de um formato ^XA...^XZ a partir do byte %1; a impressora os ignora.</source>
        <translation>Data outside a ^XA...^XZ format from byte %1 on; the printer ignores it.</translation>
    </message>
    <message>
        <source>Texto sem comando no byte %1; a impressora o ignora.</source>
        <translation>Text without a command at byte %1; the printer ignores it.</translation>
    </message>
</context>
<context>
    <name>labels::Mensagens</name>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! </source>
        <translation>Problems generating the Front Label! </translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>O registro de etiquetas impressas não pôde ser gravado; as etiquetas deste trabalho podem faltar nele.</source>
        <translation>The log of printed labels could not be written; this job&apos;s labels may be missing from it.</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>Problems printing the Pallet Label!</translation>
    </message>
    <message>
        <source>Número da caixa não gerado!</source>
        <translation>Box number not generated!</translation>
    </message>
    <message>
        <source>O número não pôde ser gerado.</source>
        <translation>The number could not be generated.</translation>
    </message>
    <message>
        <source>Não foi possível ler a empresa da linha de produção %1: %2</source>
        <translation>Could not read the company of production line %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler os parâmetros de numeração de caixas da empresa %1: %2</source>
        <translation>Could not read the box numbering parameters of company %1: %2</translation>
    </message>
    <message>
        <source>A linha de produção %1 não tem Código de Fábrica, que a empresa imprime no número da caixa.</source>
        <translation>Production line %1 has no Factory Code, which the company prints in the box number.</translation>
    </message>
    <message>
        <source>O Código de Fábrica "%1" da linha de produção %2 não é um número.</source>
        <translation>The Factory Code "%1" of production line %2 is not a number.</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given Layout(%1) exists!</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given Layout(%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error Printing Label. Check the Print Lay-Out !</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Label not printed, weigh again.Layout (%1) ! Parameters: </translation>
    </message>
    <message>
        <source>Total parametros: %1</source>
        <translation>Total parameters: %1</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 dpi field of Label Layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <source>Resolução de impressão da estação (%1) não prevista no Layout de Etiqueta (%2)! Informe 1 (203 dpi), 2 (300 dpi) ou 3 (600 dpi).</source>
        <translation>Station print resolution (%1) not provided for in Label Layout (%2)! Enter 1 (203 dpi), 2 (300 dpi) or 3 (600 dpi).</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of Label Layout (%2) not provided for in the Print Routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Attention Problems in parameter %1 with value %2 and data type %3</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1 não pode ser criada: %2</source>
        <translation>Label folder %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1: %2</source>
        <translation>Label folder %1: %2</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1 não é uma pasta!</source>
        <translation>Label folder %1 is not a folder!</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1 pertence a outro usuário ou outros usuários podem alterá-la!</source>
        <translation>Label folder %1 belongs to another user or other users can change it!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1 !</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer !</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer !</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) não pôde ser lido.</source>
        <translation>Label not sent: the bar code %1 (%2 at %3) could not be read.</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) é lido como &quot;%4&quot;, e não &quot;%5&quot;.</source>
        <translation>Label not sent: the bar code %1 (%2 at %3) reads as &quot;%4&quot;, not &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) passa da largura da etiqueta (^PW%4).</source>
        <translation>Label not sent: the bar code %1 (%2 at %3) runs past the label's width (^PW%4).</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) passa do comprimento da etiqueta (^LL%4).</source>
        <translation>Label not sent: the bar code %1 (%2 at %3) runs past the label's length (^LL%4).</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening a connection to printer port %1 !</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão "%1"!</source>
        <translation>Problems accessing the print file "%1"!</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>Problems reading the print file "%1"!</translation>
    </message>
    <message>
        <source>Impressora Padrão não localizada !</source>
        <translation>Default Printer not found !</translation>
    </message>
    <message>
        <source>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta "LPT1"!</source>
        <translation>If there is no Default printer, install one or print directly to the Printer port by selecting for example the port "LPT1"!</translation>
    </message>
    <message>
        <source>Código Técnico do Erro =&gt; %1</source>
        <translation>Technical Error Code =&gt; %1</translation>
    </message>
    <message>
        <source>Problemas ao adicionar a impressão na fila de Impressão!</source>
        <translation>Problems adding the print job to the Print queue!</translation>
    </message>
    <message>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!</source>
        <translation>Problems transferring print data to the Print queue!</translation>
    </message>
    <message>
        <source>Problemas ao escalonar impressão na fila de Impressão!</source>
        <translation>Problems scheduling the print job in the Print queue!</translation>
    </message>
    <message>
        <source>Nenhuma impressora instalada.</source>
        <translation>No printer installed.</translation>
    </message>
    <message>
        <source>Escreva o endereço IPv6 da impressora entre colchetes: %1 !</source>
        <translation>Write the printer&apos;s IPv6 address in square brackets: %1 !</translation>
    </message>
    <message>
        <source>Endereço da impressora %1 não encontrado !</source>
        <translation>Printer address %1 not found !</translation>
    </message>
    <message>
        <source>O endereço da impressora %1 não foi encontrado em %2 ms !</source>
        <translation>The printer address %1 was not found within %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 recusou a conexão !</source>
        <translation>The printer %1 refused the connection !</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu à conexão em %2 ms !</source>
        <translation>The printer %1 did not answer the connection within %2 ms !</translation>
    </message>
    <message>
        <source>Não foi possível conectar à impressora %1 !</source>
        <translation>Could not connect to the printer %1 !</translation>
    </message>
    <message>
        <source>A impressora %1 parou de receber dados por %2 ms !</source>
        <translation>The printer %1 stopped taking data for %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 encerrou a conexão antes de receber a etiqueta inteira !</source>
        <translation>The printer %1 closed the connection before taking the whole label !</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu à consulta de estado em %2 ms !</source>
        <translation>The printer %1 did not answer the status query within %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 não recebeu a etiqueta inteira em %2 ms !</source>
        <translation>The printer %1 did not take the whole label within %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 deu uma resposta inválida à consulta de estado !</source>
        <translation>The printer %1 gave an invalid answer to the status query !</translation>
    </message>
    <message>
        <source>A impressora %1 não está pronta: %2 !</source>
        <translation>The printer %1 is not ready: %2 !</translation>
    </message>
    <message>
        <source>sem papel</source>
        <translation>out of paper</translation>
    </message>
    <message>
        <source>sem ribbon</source>
        <translation>out of ribbon</translation>
    </message>
    <message>
        <source>cabeça de impressão aberta</source>
        <translation>print head open</translation>
    </message>
    <message>
        <source>em pausa</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>Expiry Date(%1) invalid!!</translation>
    </message>
    <message>
        <source>Rastreabilidade Ativada para esta OP!</source>
        <translation>Traceability Enabled for this PO!</translation>
    </message>
    <message>
        <source>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>Number of Pieces given (%1) exceeded the possible remaining quantity(%2) in Relation to the Raw Material that Entered Production!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>The Factory Code must be set up in the Production Lines Register! Line code =&gt; %1</translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!</source>
        <translation>Production Order not given!</translation>
    </message>
    <message>
        <source>É necessário Informar!</source>
        <translation>It must be Given!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>Enter the Lot!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>Enter the Product!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>Enter the Number of Pieces!</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>Invalid tare, it cannot be negative!</translation>
    </message>
    <message>
        <source>Peso inválido!</source>
        <translation>Invalid weight!</translation>
    </message>
    <message>
        <source>Peso 0(zerado)!</source>
        <translation>Weight 0(zero)!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!</source>
        <translation>Quantity below the minimum required for each box!</translation>
    </message>
    <message>
        <source>( Mínimo: %1 )</source>
        <translation>( Minimum: %1 )</translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>Quantity above the maximum allowed for each box! ( Maximum: %1 )</translation>
    </message>
    <message>
        <source>Deve estar entre %1 e %2</source>
        <translation>It must be between %1 and %2</translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>Item Paused!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>Item already completed!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>Operation not allowed! There is already a manual production entry for this product %1 and PO %2 !</translation>
    </message>
    <message>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>Raw Material return weight exceeded the item planned in the PO!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>Language not registered for the selected product!</translation>
    </message>
    <message>
        <source>Data de Produção(%1) inválida!!</source>
        <translation>Production Date(%1) invalid!!</translation>
    </message>
    <message>
        <source>A maior data possível setada nos parâmetros de Materiais (parâmetro "Dias Futuro Estoque") é %1.</source>
        <translation>The latest date allowed by the Materials parameters (parameter "Future Stock Days") is %1.</translation>
    </message>
    <message>
        <source>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Change the parameter or change the production date in the Production Order.</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>Production Order not Started by Production Control!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!</source>
        <translation>Yield enabled!!!</translation>
    </message>
    <message>
        <source>Produto %1 não possui "parâmetro de rendimento" cadastrado.</source>
        <translation>Product %1 has no "yield parameter" registered.</translation>
    </message>
    <message>
        <source>Processo abortado!</source>
        <translation>Process aborted!</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>Attention! Insufficient balance to produce! Quantity received: %1 Kg, Quantity Produced %2 Kg. Receiving Order %3 of %4 Trace ID: %5</translation>
    </message>
    <message>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos %1Kg lançados na Entrada da Produção !</source>
        <translation>Attention! There is no balance for the Stock Return. This operation needs at least %1Kg entered in the Production Input !</translation>
    </message>
</context>
<context>
    <name>TF_ProgressoImpressao</name>
    <message>
        <source>Imprimindo</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Para após as etiquetas já enviadas (Esc)</source>
        <translation>Stops after the labels already sent (Esc)</translation>
    </message>
</context>
<context>
    <name>session::ModuleSettings</name>
    <message>
        <source>Arquivo de senha %1 pode ser lido por outros usuários! Use o modo 0600.</source>
        <translation>Password file %1 can be read by other users! Use mode 0600.</translation>
    </message>
</context>
<context>
    <name>TF_EtiquetasImpressas</name>
    <message>
        <source>Etiquetas impressas</source>
        <translation>Printed labels</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Mostra a etiqueta registrada, sem imprimir nem gravar nada</source>
        <translation>Shows the logged label, without printing or recording anything</translation>
    </message>
    <message>
        <source>&amp;Reimprimir</source>
        <translation>&amp;Reprint</translation>
    </message>
    <message>
        <source>Imprime de novo a etiqueta registrada, com o motivo</source>
        <translation>Prints the logged label again, with the reason</translation>
    </message>
    <message>
        <source>&amp;De:</source>
        <translation>Fro&amp;m:</translation>
    </message>
    <message>
        <source>Primeiro dia da lista</source>
        <translation>First day of the list</translation>
    </message>
    <message>
        <source>A&amp;té:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Último dia da lista</source>
        <translation>Last day of the list</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_EtiquetasImpressas</name>
    <message>
        <source>Etiquetas impressas</source>
        <translation>Printed labels</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Pré-etiqueta</source>
        <translation>Pre-label</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Desfecho</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Causa</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>Reimpressão de</source>
        <translation>Reprint of</translation>
    </message>
    <message>
        <source>Você não tem permissão para reimprimir etiquetas.</source>
        <translation>You are not allowed to reprint labels.</translation>
    </message>
</context>
<context>
    <name>TF_MotivoSegundaVia</name>
    <message>
        <source>Reimprimir etiqueta</source>
        <translation>Reprint label</translation>
    </message>
    <message>
        <source>&amp;Motivo da reimpressão</source>
        <translation>&amp;Reason for the reprint</translation>
    </message>
</context>
<context>
    <name>prelabel::EtiquetasImpressas</name>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Impressa</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Sem impressão</source>
        <translation>Not printed</translation>
    </message>
    <message>
        <source>Recusada na verificação</source>
        <translation>Refused by a check</translation>
    </message>
    <message>
        <source>Recusada na leitura prévia</source>
        <translation>Refused by the preflight</translation>
    </message>
    <message>
        <source>Falha na numeração</source>
        <translation>Numbering failed</translation>
    </message>
    <message>
        <source>Falha no registro</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>Falha no layout</source>
        <translation>Layout failed</translation>
    </message>
    <message>
        <source>Falha no envio</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>A caixa %1 desta etiqueta não existe mais.</source>
        <translation>Box %1 of this label no longer exists.</translation>
    </message>
    <message>
        <source>A pré-etiqueta %1 desta etiqueta não existe mais.</source>
        <translation>Pre-label %1 of this label no longer exists.</translation>
    </message>
    <message>
        <source>Esta etiqueta não tem pré-etiqueta nem caixa de onde ser impressa de novo.</source>
        <translation>This label has no pre-label or box to be printed again from.</translation>
    </message>
</context>
</TS>
