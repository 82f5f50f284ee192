<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ShowPreLabelForm</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cierra la ventana</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PreEtiqueta</name>
    <message>
        <source>Etiquetas impressas</source>
        <translation>Etiquetas impresas</translation>
    </message>
    <message>
        <source>Mostra as etiquetas impressas e reimprime uma delas</source>
        <translation>Muestra las etiquetas impresas y reimprime una de ellas</translation>
    </message>
    <message>
        <source>Pré Etiqueta</source>
        <translation>Pre Etiqueta</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del informe</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>messages::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>Se perdió la conexión con la base de datos.</translation>
    </message>
</context>
<context>
    <name>messages::TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>prelabel::Textos</name>
    <message>
        <source>Impressão interrompida pelo operador; as etiquetas já enviadas terminaram.</source>
        <translation>Impresión interrumpida por el operador; las etiquetas ya enviadas terminaron.</translation>
    </message>
    <message>
        <source>A impressora não terminou nenhuma etiqueta em %1 s; a impressão foi interrompida.</source>
        <translation>La impresora no terminó ninguna etiqueta en %1 s; la impresión se interrumpió.</translation>
    </message>
    <message>
        <source>Impressas: %1   Falhas: %2   Restantes: %3</source>
        <translation>Impresas: %1   Fallidas: %2   Restantes: %3</translation>
    </message>
    <message>
        <source>Parando após as etiquetas já enviadas...</source>
        <translation>Deteniendo tras las etiquetas ya enviadas...</translation>
    </message>
    <message>
        <source>Número Peças %1, Gerar %2</source>
        <translation>Número Piezas %1, Generar %2</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>¡El layout (%1) está inactivo! ¡Cambie el layout en el Producto Origen para continuar con la copia!</translation>
    </message>
    <message>
        <source>Preencher margem com valor numérico!</source>
        <translation>¡Complete el margen con un valor numérico!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Não enviado</source>
        <translation>No enviado</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Falha no envio</source>
        <translation>Fallo en el envío</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Etiquetas impressas: %1 de %2.</source>
        <translation>Etiquetas impresas: %1 de %2.</translation>
    </message>
    <message>
        <source>Etiquetas ainda sem resposta da impressão: %1.</source>
        <translation>Etiquetas aún sin respuesta de la impresión: %1.</translation>
    </message>
    <message>
        <source>A pré-etiqueta de uma etiqueta não impressa não pôde ser excluída: %1</source>
        <translation>La preetiqueta de una etiqueta no impresa no pudo ser eliminada: %1</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta foi impressa: não havia etiquetas a gerar.</source>
        <translation>Ninguna etiqueta fue impresa: no había etiquetas para generar.</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <source>Nenhum produto selecionado!</source>
        <translation>¡Ningún producto seleccionado!</translation>
    </message>
    <message>
        <source>Informe o Número Peças e o Gerar da linha!</source>
        <translation>¡Informe el Número Piezas y el Generar de la fila!</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_PreEtiqueta</name>
    <message>
        <source>Pronta</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Não encontrada</source>
        <translation>No encontrada</translation>
    </message>
    <message>
        <source>Não está pronta: %1</source>
        <translation>No está lista: %1</translation>
    </message>
    <message>
        <source>Pré Etiqueta</source>
        <translation>Pre Etiqueta</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Etiqueta Produto</source>
        <translation>Etiqueta Producto</translation>
    </message>
    <message>
        <source>Etiqueta Quantidade</source>
        <translation>Etiqueta Cantidad</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobra</translation>
    </message>
    <message>
        <source>Geradas Hoje</source>
        <translation>Generadas Hoy</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Consumidas</source>
        <translation>Consumidas</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
</context>
<context>
    <name>TF_PreEtiquetaProduto</name>
    <message>
        <source>Pré Etiqueta Produto</source>
        <translation>Pre Etiqueta Producto</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Quantidades Peças</source>
        <translation>Cantidades Piezas</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Mostra a etiqueta que seria impressa, sem imprimir nem gravar nada</source>
        <translation>Muestra la etiqueta que se imprimiría, sin imprimir ni grabar nada</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_PreEtiquetaProduto</name>
    <message>
        <source>Pré Etiqueta Produto</source>
        <translation>Pre Etiqueta Producto</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Un</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Existentes</source>
        <translation>Existentes</translation>
    </message>
    <message>
        <source>Sugerido</source>
        <translation>Sugerido</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Impresos</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_PreEtiquetaQuantidade</name>
    <message>
        <source>Pré Etiqueta Quantidade</source>
        <translation>Pre Etiqueta Cantidad</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Mostra a etiqueta que seria impressa, sem imprimir nem gravar nada</source>
        <translation>Muestra la etiqueta que se imprimiría, sin imprimir ni grabar nada</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_PreEtiquetaQuantidade</name>
    <message>
        <source>Pré Etiqueta Quantidade</source>
        <translation>Pre Etiqueta Cantidad</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Número Peças</source>
        <translation>Número Piezas</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>prelabel::TextosJanelas</name>
    <message>
        <source>Imprimir 1 etiqueta de %1 em %2?</source>
        <translation>¿Imprimir 1 etiqueta de %1 en %2?</translation>
    </message>
    <message>
        <source>Imprimir %1 etiquetas de %2 em %3?</source>
        <translation>¿Imprimir %1 etiquetas de %2 en %3?</translation>
    </message>
    <message>
        <source>Imprimir %1 etiquetas em %2?</source>
        <translation>¿Imprimir %1 etiquetas en %2?</translation>
    </message>
    <message>
        <source>... e mais %1.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Atenção: %1 etiquetas de %2, acima do sugerido (%3).</source>
        <translation>Atención: %1 etiquetas de %2, por encima de lo sugerido (%3).</translation>
    </message>
    <message>
        <source>Atenção: %1 etiquetas de %2, mais de %3 sem sugerido.</source>
        <translation>Atención: %1 etiquetas de %2, más de %3 sin sugerido.</translation>
    </message>
    <message>
        <source>Impressão finalizada</source>
        <translation>Impresión finalizada</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>search::SearchDialog</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>ReportPanels</name>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
        <translation>Informe una de las situaciones, "Activo" o "Inactivo" !</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para la búsqueda</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para la búsqueda</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>framework::runHandler</name>
    <message>
        <source>Registro alterado por outra estação. A lista foi atualizada.</source>
        <translation>Registro modificado por otra estación. La lista fue actualizada.</translation>
    </message>
</context>
<context>
    <name>search::OrdenaColuna</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
</context>
<context>
    <name>accounting::RelatorioInconsistencias</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Nenhuma impressora padrão definida para imprimir o relatório.</source>
        <translation>No hay ninguna impresora predeterminada para imprimir el informe.</translation>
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
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>TF_VisualizaEtiqueta</name>
    <message>
        <source>Visualizar Etiqueta</source>
        <translation>Visualizar Etiqueta</translation>
    </message>
    <message>
        <source>&amp;Avisos da visualização</source>
        <translation>&amp;Avisos de la visualización</translation>
    </message>
    <message>
        <source>Ante&amp;rior</source>
        <translation>Ante&amp;rior</translation>
    </message>
    <message>
        <source>Pró&amp;xima</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>A&amp;justar à janela</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_VisualizaEtiqueta</name>
    <message>
        <source>Etiqueta %1 de %2</source>
        <translation>Etiqueta %1 de %2</translation>
    </message>
    <message>
        <source>Etiqueta como a impressora de %1 dpi a imprimiria. Nada foi impresso nem gravado.</source>
        <translation>La etiqueta como la imprimiría la impresora de %1 dpi. No se imprimió ni grabó nada.</translation>
    </message>
    <message>
        <source>Número da pré-etiqueta fictício (%1): o número real é gerado na impressão.</source>
        <translation>Número de pre-etiqueta ficticio (%1): el número real se genera al imprimir.</translation>
    </message>
    <message>
        <source>Código alfanumérico fictício (%1): o código real é gerado na impressão.</source>
        <translation>Código alfanumérico ficticio (%1): el código real se genera al imprimir.</translation>
    </message>
    <message>
        <source>Nenhum aviso.</source>
        <translation>Ningún aviso.</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta para mostrar.</source>
        <translation>Ninguna etiqueta para mostrar.</translation>
    </message>
    <message>
        <source>A impressora desta estação tem o código de resolução "%1", para o qual o layout não tem modelo.</source>
        <translation>La impresora de esta estación tiene el código de resolución "%1", para el cual el layout no tiene plantilla.</translation>
    </message>
</context>
<context>
    <name>PreviewText</name>
    <message>
        <source>%1: o código de barras não pode ser gerado (%2).</source>
        <translation>%1: no se puede generar el código de barras (%2).</translation>
    </message>
    <message>
        <source>%1: barras de %2 pontos desenhadas com %3.</source>
        <translation>%1: barras de %2 puntos dibujadas con %3.</translation>
    </message>
    <message>
        <source>%1 (byte %2) passa da borda da etiqueta; a parte de fora não é impressa.</source>
        <translation>%1 (byte %2) sobrepasa el borde de la etiqueta; la parte de fuera no se imprime.</translation>
    </message>
    <message>
        <source>%1 etiquetas; desenhadas as primeiras %2.</source>
        <translation>%1 etiquetas; dibujadas las primeras %2.</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta para desenhar.</source>
        <translation>Ninguna etiqueta para dibujar.</translation>
    </message>
    <message>
        <source>Texto grande demais para a pré-visualização; mostradas %1 de %2 linhas.</source>
        <translation>Texto demasiado grande para la vista previa; mostradas %1 de %2 líneas.</translation>
    </message>
    <message>
        <source>^FB: o texto ocupa %1 linhas e o bloco tem %2; as demais são impressas sobre a última.</source>
        <translation>^FB: el texto ocupa %1 líneas y el bloque tiene %2; las demás se imprimen sobre la última.</translation>
    </message>
    <message>
        <source>A fonte %1 é desenhada como a fonte 0.</source>
        <translation>La fuente %1 se dibuja como la fuente 0.</translation>
    </message>
    <message>
        <source>o caractere de função FNC1 (&gt;8) não é desenhado.</source>
        <translation>el carácter de función FNC1 (&gt;8) no se dibuja.</translation>
    </message>
    <message>
        <source>código de invocação &gt;%1 não é desenhado.</source>
        <translation>el código de invocación &gt;%1 no se dibuja.</translation>
    </message>
    <message>
        <source>os dados não começam com o nível de correção e o modo (por exemplo QA,); a impressora leria os dois primeiros caracteres como tais.</source>
        <translation>los datos no comienzan con el nivel de corrección y el modo (por ejemplo QA,); la impresora leería los dos primeros caracteres como tales.</translation>
    </message>
    <message>
        <source>o dígito verificador UCC não é desenhado.</source>
        <translation>el dígito verificador UCC no se dibuja.</translation>
    </message>
    <message>
        <source>o modo %1 é desenhado como Code 128 simples.</source>
        <translation>el modo %1 se dibuja como Code 128 simple.</translation>
    </message>
    <message>
        <source>o modo byte conta %1 bytes e o campo traz %2; a impressora codifica só os %1 primeiros.</source>
        <translation>el modo byte cuenta %1 bytes y el campo trae %2; la impresora codifica solo los %1 primeros.</translation>
    </message>
    <message>
        <source>EAN-13 leva 12 dígitos; recebeu %1.</source>
        <translation>EAN-13 lleva 12 dígitos; recibió %1.</translation>
    </message>
    <message>
        <source>o modelo 1 é desenhado como modelo 2.</source>
        <translation>el modelo 1 se dibuja como modelo 2.</translation>
    </message>
    <message>
        <source>só a qualidade 200 (ECC 200) é desenhada.</source>
        <translation>solo se dibuja la calidad 200 (ECC 200).</translation>
    </message>
    <message>
        <source>o número de colunas e linhas é escolhido pelo tamanho dos dados.</source>
        <translation>el número de columnas y filas se elige por el tamaño de los datos.</translation>
    </message>
    <message>
        <source>desenhado com a razão %1:1 entre barras largas e estreitas (^BY pede %2:1); a largura impressa difere.</source>
        <translation>dibujado con la razón %1:1 entre barras anchas y estrechas (^BY pide %2:1); el ancho impreso difiere.</translation>
    </message>
    <message>
        <source>sem dados: nada é desenhado.</source>
        <translation>sin datos: no se dibuja nada.</translation>
    </message>
    <message>
        <source>^FT sem coordenada: desenhado na posição do campo anterior.</source>
        <translation>^FT sin coordenada: dibujado en la posición del campo anterior.</translation>
    </message>
    <message>
        <source>^A@: fonte por nome desenhada como a fonte 0.</source>
        <translation>^A@: fuente por nombre dibujada como la fuente 0.</translation>
    </message>
    <message>
        <source>^FD: o indicador %1 de ^FH não é seguido de dois dígitos hexadecimais.</source>
        <translation>^FD: el indicador %1 de ^FH no va seguido de dos dígitos hexadecimales.</translation>
    </message>
    <message>
        <source>^FD: bytes que não são UTF-8 válido (^CI28); desenhados como �.</source>
        <translation>^FD: bytes que no son UTF-8 válido (^CI28); dibujados como �.</translation>
    </message>
    <message>
        <source>^FB sem largura: a impressora não imprime o texto do campo.</source>
        <translation>^FB sin ancho: la impresora no imprime el texto del campo.</translation>
    </message>
    <message>
        <source>Campo sem ^FS; desenhado como se terminasse ali.</source>
        <translation>Campo sin ^FS; dibujado como si terminara ahí.</translation>
    </message>
    <message>
        <source>Comando %1 (byte %2) não é interpretado pela pré-visualização; o que ele faz não aparece na figura.</source>
        <translation>El comando %1 (byte %2) no lo interpreta la vista previa; lo que hace no aparece en la figura.</translation>
    </message>
    <message>
        <source>O formato iniciado no byte %1 não termina com ^XZ; a impressora não imprimiria esta etiqueta.</source>
        <translation>El formato iniciado en el byte %1 no termina con ^XZ; la impresora no imprimiría esta etiqueta.</translation>
    </message>
    <message>
        <source>^CI%1: conjunto de caracteres desenhado como Windows-1252.</source>
        <translation>^CI%1: juego de caracteres dibujado como Windows-1252.</translation>
    </message>
    <message>
        <source>^CI: a troca de caracteres não é desenhada.</source>
        <translation>^CI: el cambio de caracteres no se dibuja.</translation>
    </message>
    <message>
        <source>^PW%1 passa da cabeça de impressão mais larga; desenhada com %2 pontos.</source>
        <translation>^PW%1 sobrepasa el cabezal de impresión más ancho; dibujada con %2 puntos.</translation>
    </message>
    <message>
        <source>^LL%1 é comprida demais para a pré-visualização; desenhada com %2 pontos.</source>
        <translation>^LL%1 es demasiado larga para la vista previa; dibujada con %2 puntos.</translation>
    </message>
    <message>
        <source>%1, parâmetro %2: %3</source>
        <translation>%1, parámetro %2: %3</translation>
    </message>
    <message>
        <source>"%1" não é um número; usado %2.</source>
        <translation>"%1" no es un número; usado %2.</translation>
    </message>
    <message>
        <source>%1 fora do intervalo %2 a %3; usado %4.</source>
        <translation>%1 fuera del intervalo %2 a %3; usado %4.</translation>
    </message>
    <message>
        <source>"%1" não é um valor aceito (%2); usado %3.</source>
        <translation>"%1" no es un valor aceptado (%2); usado %3.</translation>
    </message>
    <message>
        <source>Comando incompleto no byte %1.</source>
        <translation>Comando incompleto en el byte %1.</translation>
    </message>
    <message>
        <source>Dados fora de um formato ^XA...^XZ a partir do byte %1; a impressora os ignora.</source>
        <translation>Datos fuera de un formato ^XA...^XZ a partir del byte %1; la impresora los ignora.</translation>
    </message>
    <message>
        <source>Texto sem comando no byte %1; a impressora o ignora.</source>
        <translation>Texto sin comando en el byte %1; la impresora lo ignora.</translation>
    </message>
</context>
<context>
    <name>labels::Mensagens</name>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! </source>
        <translation>¡Problemas al generar la Etiqueta Frontal! </translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>O registro de etiquetas impressas não pôde ser gravado; as etiquetas deste trabalho podem faltar nele.</source>
        <translation>El registro de etiquetas impresas no pudo grabarse; las etiquetas de este trabajo pueden faltar en él.</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>¡Problemas con la impresión de la Etiqueta Pallet!</translation>
    </message>
    <message>
        <source>Número da caixa não gerado!</source>
        <translation>¡Número de caja no generado!</translation>
    </message>
    <message>
        <source>O número não pôde ser gerado.</source>
        <translation>No se pudo generar el número.</translation>
    </message>
    <message>
        <source>Não foi possível ler a empresa da linha de produção %1: %2</source>
        <translation>No se pudo leer la empresa de la línea de producción %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler os parâmetros de numeração de caixas da empresa %1: %2</source>
        <translation>No se pudieron leer los parámetros de numeración de cajas de la empresa %1: %2</translation>
    </message>
    <message>
        <source>A linha de produção %1 não tem Código de Fábrica, que a empresa imprime no número da caixa.</source>
        <translation>La línea de producción %1 no tiene Código de Fábrica, que la empresa imprime en el número de la caja.</translation>
    </message>
    <message>
        <source>O Código de Fábrica "%1" da linha de produção %2 não é um número.</source>
        <translation>El Código de Fábrica "%1" de la línea de producción %2 no es un número.</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Layout Informado(%1)!</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Layout Informado(%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error al Imprimir Etiqueta. ¡Verifique el Lay-Out de Impresión !</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Etiqueta no impresa, haga el pesaje nuevamente.Layout (%1) ! Parámetros: </translation>
    </message>
    <message>
        <source>Total parametros: %1</source>
        <translation>Total parámetros: %1</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout Etiqueta (%1) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Layout Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 dpi del Layout Etiqueta (%2) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Resolução de impressão da estação (%1) não prevista no Layout de Etiqueta (%2)! Informe 1 (203 dpi), 2 (300 dpi) ou 3 (600 dpi).</source>
        <translation>¡Resolución de impresión de la estación (%1) no prevista en el Layout de Etiqueta (%2)! Informe 1 (203 dpi), 2 (300 dpi) o 3 (600 dpi).</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Layout de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención Problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1 não pode ser criada: %2</source>
        <translation>La carpeta de etiquetas %1 no se puede crear: %2</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1: %2</source>
        <translation>Carpeta de etiquetas %1: %2</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1 não é uma pasta!</source>
        <translation>¡La carpeta de etiquetas %1 no es una carpeta!</translation>
    </message>
    <message>
        <source>Pasta de etiquetas %1 pertence a outro usuário ou outros usuários podem alterá-la!</source>
        <translation>¡La carpeta de etiquetas %1 pertenece a otro usuario u otros usuarios pueden modificarla!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora !</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) não pôde ser lido.</source>
        <translation>Etiqueta no enviada: el código de barras %1 (%2 en %3) no se pudo leer.</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) é lido como &quot;%4&quot;, e não &quot;%5&quot;.</source>
        <translation>Etiqueta no enviada: el código de barras %1 (%2 en %3) se lee como &quot;%4&quot;, y no &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) passa da largura da etiqueta (^PW%4).</source>
        <translation>Etiqueta no enviada: el código de barras %1 (%2 en %3) sobrepasa el ancho de la etiqueta (^PW%4).</translation>
    </message>
    <message>
        <source>Etiqueta não enviada: o código de barras %1 (%2 em %3) passa do comprimento da etiqueta (^LL%4).</source>
        <translation>Etiqueta no enviada: el código de barras %1 (%2 en %3) sobrepasa el largo de la etiqueta (^LL%4).</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir conexión con el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão "%1"!</source>
        <translation>¡Problemas al acceder al archivo de impresión "%1"!</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>¡Problemas al leer el archivo de impresión "%1"!</translation>
    </message>
    <message>
        <source>Impressora Padrão não localizada !</source>
        <translation>¡Impresora Predeterminada no encontrada !</translation>
    </message>
    <message>
        <source>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta "LPT1"!</source>
        <translation>Si no existe impresora Predeterminada, ¡instale una o use impresión directamente al puerto de la Impresora seleccionando por ejemplo el puerto "LPT1"!</translation>
    </message>
    <message>
        <source>Código Técnico do Erro =&gt; %1</source>
        <translation>Código Técnico del Error =&gt; %1</translation>
    </message>
    <message>
        <source>Problemas ao adicionar a impressão na fila de Impressão!</source>
        <translation>¡Problemas al agregar la impresión a la cola de Impresión!</translation>
    </message>
    <message>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!</source>
        <translation>¡Problemas al transferir datos de la impresión a la cola de Impresión!</translation>
    </message>
    <message>
        <source>Problemas ao escalonar impressão na fila de Impressão!</source>
        <translation>¡Problemas al programar la impresión en la cola de Impresión!</translation>
    </message>
    <message>
        <source>Nenhuma impressora instalada.</source>
        <translation>Ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Escreva o endereço IPv6 da impressora entre colchetes: %1 !</source>
        <translation>¡Escriba la dirección IPv6 de la impresora entre corchetes: %1 !</translation>
    </message>
    <message>
        <source>Endereço da impressora %1 não encontrado !</source>
        <translation>¡Dirección de la impresora %1 no encontrada !</translation>
    </message>
    <message>
        <source>O endereço da impressora %1 não foi encontrado em %2 ms !</source>
        <translation>¡La dirección de la impresora %1 no se encontró en %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 recusou a conexão !</source>
        <translation>¡La impresora %1 rechazó la conexión !</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu à conexão em %2 ms !</source>
        <translation>¡La impresora %1 no respondió a la conexión en %2 ms !</translation>
    </message>
    <message>
        <source>Não foi possível conectar à impressora %1 !</source>
        <translation>¡No se pudo conectar a la impresora %1 !</translation>
    </message>
    <message>
        <source>A impressora %1 parou de receber dados por %2 ms !</source>
        <translation>¡La impresora %1 dejó de recibir datos durante %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 encerrou a conexão antes de receber a etiqueta inteira !</source>
        <translation>¡La impresora %1 cerró la conexión antes de recibir la etiqueta entera !</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu à consulta de estado em %2 ms !</source>
        <translation>¡La impresora %1 no respondió a la consulta de estado en %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 não recebeu a etiqueta inteira em %2 ms !</source>
        <translation>¡La impresora %1 no recibió la etiqueta entera en %2 ms !</translation>
    </message>
    <message>
        <source>A impressora %1 deu uma resposta inválida à consulta de estado !</source>
        <translation>¡La impresora %1 dio una respuesta inválida a la consulta de estado !</translation>
    </message>
    <message>
        <source>A impressora %1 não está pronta: %2 !</source>
        <translation>¡La impresora %1 no está lista: %2 !</translation>
    </message>
    <message>
        <source>sem papel</source>
        <translation>sin papel</translation>
    </message>
    <message>
        <source>sem ribbon</source>
        <translation>sin cinta</translation>
    </message>
    <message>
        <source>cabeça de impressão aberta</source>
        <translation>cabezal de impresión abierto</translation>
    </message>
    <message>
        <source>em pausa</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>¡¡Fecha de Vencimiento(%1) inválida!!</translation>
    </message>
    <message>
        <source>Rastreabilidade Ativada para esta OP!</source>
        <translation>¡Trazabilidad Activada para esta OP!</translation>
    </message>
    <message>
        <source>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>¡La Cantidad de Piezas informada (%1) superó la cantidad restante posible(%2) en Relación a la Materia Prima que Entró en la Producción!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>¡Es necesario parametrizar el Código de Fábrica en el Registro de Líneas de Producción! Línea código =&gt; %1</translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!</source>
        <translation>¡Orden de Producción no informada!</translation>
    </message>
    <message>
        <source>É necessário Informar!</source>
        <translation>¡Es necesario Informarla!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>¡Informe el Lote!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>¡Informe el Producto!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>¡Informe la Cantidad de Piezas!</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>¡Tara inválida, no puede ser negativa!</translation>
    </message>
    <message>
        <source>Peso inválido!</source>
        <translation>¡Peso inválido!</translation>
    </message>
    <message>
        <source>Peso 0(zerado)!</source>
        <translation>¡Peso 0(cero)!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!</source>
        <translation>¡Cantidad inferior a la cantidad mínima exigida para cada caja!</translation>
    </message>
    <message>
        <source>( Mínimo: %1 )</source>
        <translation>( Mínimo: %1 )</translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>¡Cantidad superior a la cantidad máxima permitida para cada caja! ( Máximo: %1 )</translation>
    </message>
    <message>
        <source>Deve estar entre %1 e %2</source>
        <translation>Debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>¡Ítem en Pausa!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>¡Operación no permitida! ¡Ya existe registro de producción manual para este producto %1 y OP %2 !</translation>
    </message>
    <message>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>¡El peso del retorno de Materia Prima superó el ítem programado en la OP!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>¡Idioma no registrado para el producto seleccionado!</translation>
    </message>
    <message>
        <source>Data de Produção(%1) inválida!!</source>
        <translation>¡¡Fecha de Producción(%1) inválida!!</translation>
    </message>
    <message>
        <source>A maior data possível setada nos parâmetros de Materiais (parâmetro "Dias Futuro Estoque") é %1.</source>
        <translation>La mayor fecha posible definida en los parámetros de Materiales (parámetro "Días Futuro Stock") es %1.</translation>
    </message>
    <message>
        <source>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Cambie el parámetro o modifique la fecha de producción en la Orden de Producción.</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>¡Orden de Producción no Iniciada por el Control de Producción!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!</source>
        <translation>¡¡¡Rendimiento activado!!!</translation>
    </message>
    <message>
        <source>Produto %1 não possui "parâmetro de rendimento" cadastrado.</source>
        <translation>El producto %1 no tiene "parámetro de rendimiento" registrado.</translation>
    </message>
    <message>
        <source>Processo abortado!</source>
        <translation>¡Proceso abortado!</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>¡Atención! ¡Saldo a producir insuficiente! Cantidad recibida: %1 Kg, Cantidad Producida %2 Kg. Orden de Recepción %3 del %4 ID. Rastreo: %5</translation>
    </message>
    <message>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos %1Kg lançados na Entrada da Produção !</source>
        <translation>¡Atención! No hay saldo para realizar el Retorno de Stock. ¡Para esta operación es necesario que existan al menos %1Kg registrados en la Entrada de la Producción !</translation>
    </message>
</context>
<context>
    <name>TF_ProgressoImpressao</name>
    <message>
        <source>Imprimindo</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Para após as etiquetas já enviadas (Esc)</source>
        <translation>Detiene tras las etiquetas ya enviadas (Esc)</translation>
    </message>
</context>
<context>
    <name>session::ModuleSettings</name>
    <message>
        <source>Arquivo de senha %1 pode ser lido por outros usuários! Use o modo 0600.</source>
        <translation>¡El archivo de contraseña %1 puede ser leído por otros usuarios! Use el modo 0600.</translation>
    </message>
</context>
<context>
    <name>TF_EtiquetasImpressas</name>
    <message>
        <source>Etiquetas impressas</source>
        <translation>Etiquetas impresas</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Mostra a etiqueta registrada, sem imprimir nem gravar nada</source>
        <translation>Muestra la etiqueta registrada, sin imprimir ni grabar nada</translation>
    </message>
    <message>
        <source>&amp;Reimprimir</source>
        <translation>&amp;Reimprimir</translation>
    </message>
    <message>
        <source>Imprime de novo a etiqueta registrada, com o motivo</source>
        <translation>Imprime de nuevo la etiqueta registrada, con el motivo</translation>
    </message>
    <message>
        <source>&amp;De:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>Primeiro dia da lista</source>
        <translation>Primer día de la lista</translation>
    </message>
    <message>
        <source>A&amp;té:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Último dia da lista</source>
        <translation>Último día de la lista</translation>
    </message>
</context>
<context>
    <name>prelabel::TF_EtiquetasImpressas</name>
    <message>
        <source>Etiquetas impressas</source>
        <translation>Etiquetas impresas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Pré-etiqueta</source>
        <translation>Pre-etiqueta</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Desfecho</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Causa</source>
        <translation>Causa</translation>
    </message>
    <message>
        <source>Reimpressão de</source>
        <translation>Reimpresión de</translation>
    </message>
    <message>
        <source>Você não tem permissão para reimprimir etiquetas.</source>
        <translation>Usted no tiene permiso para reimprimir etiquetas.</translation>
    </message>
</context>
<context>
    <name>TF_MotivoSegundaVia</name>
    <message>
        <source>Reimprimir etiqueta</source>
        <translation>Reimprimir etiqueta</translation>
    </message>
    <message>
        <source>&amp;Motivo da reimpressão</source>
        <translation>&amp;Motivo de la reimpresión</translation>
    </message>
</context>
<context>
    <name>prelabel::EtiquetasImpressas</name>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Impressa</source>
        <translation>Impresa</translation>
    </message>
    <message>
        <source>Sem impressão</source>
        <translation>Sin impresión</translation>
    </message>
    <message>
        <source>Recusada na verificação</source>
        <translation>Rechazada en la verificación</translation>
    </message>
    <message>
        <source>Recusada na leitura prévia</source>
        <translation>Rechazada en la lectura previa</translation>
    </message>
    <message>
        <source>Falha na numeração</source>
        <translation>Fallo en la numeración</translation>
    </message>
    <message>
        <source>Falha no registro</source>
        <translation>Fallo en el registro</translation>
    </message>
    <message>
        <source>Falha no layout</source>
        <translation>Fallo en el layout</translation>
    </message>
    <message>
        <source>Falha no envio</source>
        <translation>Fallo en el envío</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>A caixa %1 desta etiqueta não existe mais.</source>
        <translation>La caja %1 de esta etiqueta ya no existe.</translation>
    </message>
    <message>
        <source>A pré-etiqueta %1 desta etiqueta não existe mais.</source>
        <translation>La pre-etiqueta %1 de esta etiqueta ya no existe.</translation>
    </message>
    <message>
        <source>Esta etiqueta não tem pré-etiqueta nem caixa de onde ser impressa de novo.</source>
        <translation>Esta etiqueta no tiene pre-etiqueta ni caja de donde imprimirse de nuevo.</translation>
    </message>
</context>
</TS>
