-- Schema torel_pcp: production lines, families, production plans, pre-labels,
-- lot entries (the boxes produced) and what hangs on them.

CREATE SEQUENCE torel_pcp.sq_pre_etiqueta;
CREATE SEQUENCE torel_pcp.sq_produto_pecas;
CREATE SEQUENCE torel_pcp.sq_lote_entrada;
CREATE SEQUENCE torel_pcp.sq_producao_automatica;
CREATE SEQUENCE torel_pcp.sq_lote_entrada_lote_abate;
CREATE SEQUENCE torel_pcp.sq_numero_caixa;
CREATE SEQUENCE torel_pcp.sq_conta_corrente_lote;
CREATE SEQUENCE torel_pcp.sq_segunda_via;
CREATE SEQUENCE torel_pcp.sq_etiqueta_interna;
CREATE SEQUENCE torel_pcp.sq_lote_entrada_cancelamento;

-- Yield families and their groups.
CREATE TABLE torel_pcp.familia (
  id_familia      numeric(18) NOT NULL,
  codigo_familia  numeric(18) NOT NULL,
  descricao       varchar(100) NOT NULL,
  codigo_empresa  numeric(18),
  CONSTRAINT pk_familia PRIMARY KEY (id_familia),
  CONSTRAINT uk_familia_codigo UNIQUE (codigo_familia),
  CONSTRAINT fk_familia_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);

CREATE TABLE torel_pcp.grupo (
  id_grupo      numeric(18) NOT NULL,
  id_familia    numeric(18) NOT NULL,
  codigo_grupo  numeric(18),
  descricao     varchar(100) NOT NULL,
  CONSTRAINT pk_grupo PRIMARY KEY (id_grupo),
  CONSTRAINT fk_grupo_familia FOREIGN KEY (id_familia)
      REFERENCES torel_pcp.familia (id_familia)
);

ALTER TABLE torel_ven.produto
  ADD CONSTRAINT fk_produto_grupo FOREIGN KEY (id_grupo) REFERENCES torel_pcp.grupo (id_grupo);

-- Products whose output counts against another group's raw material.
CREATE TABLE torel_pcp.familia_composicao_produto (
  id_familia_composicao_produto  numeric(18) NOT NULL,
  sequencial_produto             numeric(18) NOT NULL,
  id_grupo                       numeric(18) NOT NULL,
  CONSTRAINT pk_familia_composicao_produto PRIMARY KEY (id_familia_composicao_produto),
  CONSTRAINT fk_familia_composicao_produto_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto),
  CONSTRAINT fk_familia_composicao_produto_grupo FOREIGN KEY (id_grupo)
      REFERENCES torel_pcp.grupo (id_grupo)
);

-- Raw materials of a family (yield parameter) and of a group (traceability).
CREATE TABLE torel_pcp.familia_materia_prima (
  id_familia_materia_prima  numeric(18) NOT NULL,
  id_familia                numeric(18) NOT NULL,
  codigo_material           numeric(18) NOT NULL,
  CONSTRAINT pk_familia_materia_prima PRIMARY KEY (id_familia_materia_prima),
  CONSTRAINT fk_familia_materia_prima_familia FOREIGN KEY (id_familia)
      REFERENCES torel_pcp.familia (id_familia),
  CONSTRAINT fk_familia_materia_prima_material FOREIGN KEY (codigo_material)
      REFERENCES torel_mat.material (codigo_material)
);

CREATE TABLE torel_pcp.grupo_materia_prima (
  id_grupo_materia_prima  numeric(18) NOT NULL,
  id_grupo                numeric(18) NOT NULL,
  sequencial_produto      numeric(18) NOT NULL,
  CONSTRAINT pk_grupo_materia_prima PRIMARY KEY (id_grupo_materia_prima),
  CONSTRAINT fk_grupo_materia_prima_grupo FOREIGN KEY (id_grupo)
      REFERENCES torel_pcp.grupo (id_grupo),
  CONSTRAINT fk_grupo_materia_prima_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);

-- Production lines. The layout columns stay without a foreign key: a line may
-- name a layout that is gone, and the label windows report that themselves.
CREATE TABLE torel_pcp.linha_producao (
  id_linha_producao             numeric(18) NOT NULL,
  codigo_empresa                numeric(18) NOT NULL,
  descricao                     varchar(60) NOT NULL,
  codigo_fabrica                varchar(10),
  tipo_processo                 varchar(1),
  origem_processo               varchar(1),
  codigo_almoxarifado_producao  numeric(18),
  fornecedor_esteira_automat    varchar(30),
  utiliza_esteira_automatizada  numeric(1) NOT NULL DEFAULT 0,
  informar_qtde_pecas           numeric(1) NOT NULL DEFAULT 0,
  id_layout_pre_etq_produto     numeric(18),
  id_layout_pre_etq_quantidade  numeric(18),
  utiliza_pre_etq_quantidade    numeric(1),
  pre_etiqueta_qtd_produtos     numeric(1),
  pre_etiqueta_idalfanumerico   numeric(1),
  ativa                         numeric(1) NOT NULL DEFAULT 1,
  CONSTRAINT pk_linha_producao PRIMARY KEY (id_linha_producao),
  CONSTRAINT fk_linha_producao_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa),
  CONSTRAINT fk_linha_producao_almoxarifado FOREIGN KEY (codigo_almoxarifado_producao)
      REFERENCES torel_mat.almoxarifado (codigo_almoxarifado)
);

-- Lines each database user may work on.
CREATE TABLE torel_pcp.usuario_linha_producao (
  id_usuario_linha_producao  numeric(18) NOT NULL,
  usuario                    varchar(63) NOT NULL,
  id_linha_producao          numeric(18) NOT NULL,
  CONSTRAINT pk_usuario_linha_producao PRIMARY KEY (id_usuario_linha_producao),
  CONSTRAINT uk_usuario_linha_producao UNIQUE (usuario, id_linha_producao),
  CONSTRAINT fk_usuario_linha_producao_linha FOREIGN KEY (id_linha_producao)
      REFERENCES torel_pcp.linha_producao (id_linha_producao) ON DELETE CASCADE
);

-- Production plans (one per line, family and programming date) and their
-- items. tipo_unidade_medida 'P' plans by weight (kg), otherwise by boxes;
-- situacao 'A' open, 'P' paused, 'C' concluded.
CREATE TABLE torel_pcp.tabela_pcp (
  id_tabela_pcp         numeric(18) NOT NULL,
  codigo_empresa        numeric(18) NOT NULL,
  id_linha_producao     numeric(18) NOT NULL,
  id_familia            numeric(18),
  data_programacao      timestamp(0) NOT NULL,
  data_inicio_producao  timestamp(0),
  data_fim_producao     timestamp(0),
  observacao            varchar(200),
  CONSTRAINT pk_tabela_pcp PRIMARY KEY (id_tabela_pcp),
  CONSTRAINT fk_tabela_pcp_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa),
  CONSTRAINT fk_tabela_pcp_linha FOREIGN KEY (id_linha_producao)
      REFERENCES torel_pcp.linha_producao (id_linha_producao),
  CONSTRAINT fk_tabela_pcp_familia FOREIGN KEY (id_familia)
      REFERENCES torel_pcp.familia (id_familia)
);
CREATE INDEX ix_tabela_pcp_linha_data ON torel_pcp.tabela_pcp (id_linha_producao, data_programacao);

CREATE TABLE torel_pcp.item_tabela_pcp (
  id_item_tabela_pcp             numeric(18) NOT NULL,
  id_tabela_pcp                  numeric(18) NOT NULL,
  sequencial_produto             numeric(18) NOT NULL,
  id_ordem_venda                 numeric(18),
  quantidade_produzir            numeric,
  tipo_unidade_medida            varchar(1),
  tolerancia                     numeric,
  situacao                       varchar(1) NOT NULL DEFAULT 'A',
  quantidade_produzida           numeric DEFAULT 0,
  fator_rastreabilidade_desossa  numeric,
  CONSTRAINT pk_item_tabela_pcp PRIMARY KEY (id_item_tabela_pcp),
  CONSTRAINT fk_item_tabela_pcp_tabela FOREIGN KEY (id_tabela_pcp)
      REFERENCES torel_pcp.tabela_pcp (id_tabela_pcp) ON DELETE CASCADE,
  CONSTRAINT fk_item_tabela_pcp_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto),
  CONSTRAINT fk_item_tabela_pcp_ordem_venda FOREIGN KEY (id_ordem_venda)
      REFERENCES torel_ven.ordem_venda (id_ordem_venda)
);
CREATE INDEX ix_item_tabela_pcp_tabela ON torel_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE INDEX ix_item_tabela_pcp_produto ON torel_pcp.item_tabela_pcp (sequencial_produto);

CREATE TABLE torel_pcp.ordem_producao (
  id_ordem_producao  numeric(18) NOT NULL,
  id_tabela_pcp      numeric(18) NOT NULL,
  data_producao      timestamp(0),
  CONSTRAINT pk_ordem_producao PRIMARY KEY (id_ordem_producao),
  CONSTRAINT fk_ordem_producao_tabela FOREIGN KEY (id_tabela_pcp)
      REFERENCES torel_pcp.tabela_pcp (id_tabela_pcp)
);
CREATE INDEX ix_ordem_producao_tabela ON torel_pcp.ordem_producao (id_tabela_pcp);

-- Scale and label printer settings of a work station (estacao: its name in
-- upper case); resolucao_impressora_zebra '1' 203 dpi, '2' 300, '3' 600.
CREATE TABLE torel_pcp.parametro_balanca (
  id_parametro_balanca        numeric(18) NOT NULL,
  codigo_empresa              numeric(18) NOT NULL,
  estacao                     varchar(60) NOT NULL,
  resolucao_impressora_zebra  varchar(1),
  descricao                   varchar(60),
  CONSTRAINT pk_parametro_balanca PRIMARY KEY (id_parametro_balanca),
  CONSTRAINT uk_parametro_balanca_estacao UNIQUE (codigo_empresa, estacao),
  CONSTRAINT fk_parametro_balanca_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);
CREATE INDEX ix_parametro_balanca_estacao ON torel_pcp.parametro_balanca (estacao);

CREATE TABLE torel_pcp.parametro_lote (
  id_parametro_lote  numeric(18) NOT NULL,
  codigo_empresa     numeric(18) NOT NULL,
  numero_lote        numeric(18) NOT NULL,
  data_inicio        timestamp(0),
  data_fim           timestamp(0),
  CONSTRAINT pk_parametro_lote PRIMARY KEY (id_parametro_lote),
  CONSTRAINT fk_parametro_lote_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);
CREATE INDEX ix_parametro_lote_numero ON torel_pcp.parametro_lote (numero_lote);

-- Box numbering of a company: the sequence value in the picture
-- formato_numero_caixa (8 digits when empty), followed by the line's factory
-- code when imprime_empresa = 1.
CREATE TABLE torel_pcp.parametro_numero_etiqueta (
  id_parametro_numero_etiqueta  numeric(18) NOT NULL,
  codigo_empresa                numeric(18) NOT NULL,
  formato_numero_caixa          varchar(30),
  imprime_empresa               numeric(1),
  CONSTRAINT pk_parametro_numero_etiqueta PRIMARY KEY (id_parametro_numero_etiqueta),
  CONSTRAINT uk_parametro_numero_etiqueta_empresa UNIQUE (codigo_empresa),
  CONSTRAINT fk_parametro_numero_etiqueta_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);

CREATE TABLE torel_pcp.parametros (
  id_parametros   numeric(18) NOT NULL,
  codigo_empresa  numeric(18) NOT NULL,
  descricao       varchar(60),
  CONSTRAINT pk_parametros PRIMARY KEY (id_parametros),
  CONSTRAINT fk_parametros_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);

-- Which deboning pieces (tipo_peca) a raw material's return may come from.
CREATE TABLE torel_pcp.parametros_produto_retorno (
  id_parametros_produto_retorno  numeric(18) NOT NULL,
  id_parametros                  numeric(18) NOT NULL,
  sequencial_produto             numeric(18) NOT NULL,
  tipo_peca_retorno              varchar(10) NOT NULL,
  CONSTRAINT pk_parametros_produto_retorno PRIMARY KEY (id_parametros_produto_retorno),
  CONSTRAINT fk_parametros_produto_retorno_parametros FOREIGN KEY (id_parametros)
      REFERENCES torel_pcp.parametros (id_parametros) ON DELETE CASCADE,
  CONSTRAINT fk_parametros_produto_retorno_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);

-- Box labels printed in advance for a product of a line.
CREATE TABLE torel_pcp.pre_etiqueta (
  id_pre_etiqueta        numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_pre_etiqueta'),
  usuario_criacao        varchar(63) DEFAULT session_user,
  data_criacao           timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  sequencial_produto     numeric(18) NOT NULL,
  id_familia_rendimento  numeric(18),
  id_linha_producao      numeric(18) NOT NULL,
  pecas                  numeric(10),
  quantidade_pecas       numeric(10),
  id_alfa                varchar(20),
  CONSTRAINT pk_pre_etiqueta PRIMARY KEY (id_pre_etiqueta),
  CONSTRAINT uk_pre_etiqueta_id_alfa UNIQUE (id_alfa),
  CONSTRAINT fk_pre_etiqueta_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto),
  CONSTRAINT fk_pre_etiqueta_familia FOREIGN KEY (id_familia_rendimento)
      REFERENCES torel_pcp.familia (id_familia),
  CONSTRAINT fk_pre_etiqueta_linha FOREIGN KEY (id_linha_producao)
      REFERENCES torel_pcp.linha_producao (id_linha_producao)
);
CREATE INDEX ix_pre_etiqueta_linha_data ON torel_pcp.pre_etiqueta (id_linha_producao, data_criacao);

-- Box sizes (pieces per box) wanted per product and programming date.
CREATE TABLE torel_pcp.produto_pecas (
  id_produto_pecas      numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_produto_pecas'),
  sequencial_produto    numeric(18) NOT NULL,
  quantidade_pecas      numeric(10),
  quantidade_etiquetas  numeric(10),
  data_programacao      timestamp(0) NOT NULL,
  CONSTRAINT pk_produto_pecas PRIMARY KEY (id_produto_pecas),
  CONSTRAINT fk_produto_pecas_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);
CREATE INDEX ix_produto_pecas_produto_data ON torel_pcp.produto_pecas (sequencial_produto, data_programacao);

-- A produced box. The label engine writes every column from its job record;
-- plan, lot, order and the other references may be 0 for jobs that do not
-- use them, so only the product is enforced. numero_caixa is deliberately not
-- unique: two entries of one box number do occur, and the shelf assignment
-- must see them and fail rather than be kept from recording the second.
CREATE TABLE torel_pcp.lote_entrada (
  id_lote_entrada            numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_lote_entrada'),
  numero_caixa               varchar(30),
  data_producao              timestamp(0),
  sequencial_produto         numeric(18) NOT NULL,
  peso                       numeric,
  tipo_movimento             numeric(18),
  especie_movimento          varchar(10),
  id_parametro_lote          numeric(18),
  data_validade              timestamp(0),
  quantidade                 numeric,
  tipo_embalagem             numeric(18),
  tara_total                 numeric,
  reimpressao                numeric(1),
  producao                   numeric(1),
  reprocessamento            numeric(1),
  tara_embalagem             numeric,
  tara_caixa                 numeric,
  id_tabela_pcp              numeric(18),
  id_idioma                  numeric(18),
  id_item_tabela_pcp         numeric(18),
  data_impressa              timestamp(0),
  data_abate                 timestamp(0),
  id_lote_anterior           numeric(18),
  data_congelamento          timestamp(0),
  sexo                       varchar(10),
  codigo_sif                 varchar(10),
  id_local_producao          numeric(18),
  id_linha_producao          numeric(18),
  id_ordem_venda             numeric(18),
  id_pallet                  numeric(18),
  nome_terminal              varchar(60),
  peso_padrao_real           numeric,
  id_processo                numeric(18),
  agruparprocesso            varchar(30),
  utiliza_processo_producao  numeric(1),
  qtde_vara                  numeric,
  id_recipiente_industrial   numeric(18),
  tara_total_vara            numeric,
  peso_recipiente            numeric,
  id_recepcao_origem         numeric(18),
  id_rastreio_origem         numeric(18),
  id_item_recepcao_produto   numeric(18),
  id_item_lote_devolucao     numeric(18),
  codigo_almoxarifado        numeric(18),
  segunda_via                numeric(1) DEFAULT 0,
  cancelado                  numeric(1) DEFAULT 0,
  usuario_criacao            varchar(63) DEFAULT session_user,
  data_criacao               timestamp(0) DEFAULT localtimestamp(0),
  CONSTRAINT pk_lote_entrada PRIMARY KEY (id_lote_entrada),
  CONSTRAINT fk_lote_entrada_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);
CREATE INDEX ix_lote_entrada_numero_caixa ON torel_pcp.lote_entrada (numero_caixa);
CREATE INDEX ix_lote_entrada_tabela_produto ON torel_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
CREATE INDEX ix_lote_entrada_item_tabela ON torel_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX ix_lote_entrada_rastreio ON torel_pcp.lote_entrada (id_rastreio_origem);

-- Lot entries deleted while a print was being cancelled, with the reason
-- (filled by the trigger on lote_entrada below).
CREATE TABLE torel_pcp.lote_entrada_cancelamento (
  id_lote_entrada_cancelamento  numeric(18) NOT NULL
      DEFAULT nextval('torel_pcp.sq_lote_entrada_cancelamento'),
  id_lote_entrada               numeric(18) NOT NULL,
  numero_caixa                  varchar(30),
  motivo                        text, -- a reason is logged whole, however long
  usuario                       varchar(63) NOT NULL,
  data                          timestamp(0) NOT NULL,
  CONSTRAINT pk_lote_entrada_cancelamento PRIMARY KEY (id_lote_entrada_cancelamento)
);
CREATE INDEX ix_lote_entrada_cancelamento_lote ON torel_pcp.lote_entrada_cancelamento (id_lote_entrada);

-- Pieces of a box by the slaughter lot they came from: one row per pair.
-- No key to the lot entry: the links written before a label was cancelled
-- stay when its lot entry is deleted.
CREATE TABLE torel_pcp.lote_entrada_lote_abate (
  id_lote_entrada_lote_abate  numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_lote_entrada_lote_abate'),
  id_lote_entrada             numeric(18) NOT NULL,
  id_lote_abate               numeric(18) NOT NULL,
  quantidade_peca             numeric,
  CONSTRAINT pk_lote_entrada_lote_abate PRIMARY KEY (id_lote_entrada_lote_abate),
  CONSTRAINT uk_lote_entrada_lote_abate UNIQUE (id_lote_entrada, id_lote_abate)
);

-- Scans of pre-labels on the conveyor; id_lote_entrada is the box recorded
-- for the scan (null while none is, or after it was cancelled).
CREATE TABLE torel_pcp.producao_automatica (
  id_producao_automatica  numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_producao_automatica'),
  id_linha_producao       numeric(18),
  id_pre_etiqueta         numeric(18),
  id_lote_entrada         numeric(18),
  data_producao           timestamp(0),
  data_criacao            timestamp(0) DEFAULT localtimestamp(0),
  usuario_criacao         varchar(63) DEFAULT session_user,
  string_plc              varchar(200),
  mensagem_erro           varchar(4000),
  id_tabela_pcp           numeric(18),
  origem_automatica       numeric(1),
  CONSTRAINT pk_producao_automatica PRIMARY KEY (id_producao_automatica),
  CONSTRAINT fk_producao_automatica_lote FOREIGN KEY (id_lote_entrada)
      REFERENCES torel_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL
);
CREATE INDEX ix_producao_automatica_pre_etiqueta ON torel_pcp.producao_automatica (id_pre_etiqueta);
CREATE INDEX ix_producao_automatica_lote ON torel_pcp.producao_automatica (id_lote_entrada);

-- Shelves (sequencial_produto null: a loose shelf) and their slots.
CREATE TABLE torel_pcp.prateleira (
  id_prateleira       numeric(18) NOT NULL,
  numero_prateleira   numeric(10) NOT NULL,
  corredor            numeric(10),
  sequencial_produto  numeric(18),
  CONSTRAINT pk_prateleira PRIMARY KEY (id_prateleira),
  CONSTRAINT fk_prateleira_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);

CREATE TABLE torel_pcp.item_prateleira (
  id_item_prateleira  numeric(18) NOT NULL,
  id_prateleira       numeric(18) NOT NULL,
  ordem               numeric(10) NOT NULL,
  id_lote_entrada     numeric(18),
  CONSTRAINT pk_item_prateleira PRIMARY KEY (id_item_prateleira),
  CONSTRAINT uk_item_prateleira_ordem UNIQUE (id_prateleira, ordem),
  CONSTRAINT fk_item_prateleira_prateleira FOREIGN KEY (id_prateleira)
      REFERENCES torel_pcp.prateleira (id_prateleira) ON DELETE CASCADE,
  CONSTRAINT fk_item_prateleira_lote FOREIGN KEY (id_lote_entrada)
      REFERENCES torel_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL
);
CREATE INDEX ix_item_prateleira_lote ON torel_pcp.item_prateleira (id_lote_entrada);

CREATE TABLE torel_pcp.etiqueta_interna (
  id_etiqueta_interna  numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_etiqueta_interna'),
  id_lote_entrada      numeric(18),
  sequencial_produto   numeric(18),
  codigo_barras        varchar(60),
  quantidade           numeric,
  usuario_criacao      varchar(63) DEFAULT session_user,
  data_criacao         timestamp(0) DEFAULT localtimestamp(0),
  CONSTRAINT pk_etiqueta_interna PRIMARY KEY (id_etiqueta_interna),
  CONSTRAINT fk_etiqueta_interna_lote FOREIGN KEY (id_lote_entrada)
      REFERENCES torel_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL,
  CONSTRAINT fk_etiqueta_interna_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);
CREATE INDEX ix_etiqueta_interna_lote ON torel_pcp.etiqueta_interna (id_lote_entrada);

-- Second copies printed of a box.
CREATE TABLE torel_pcp.segunda_via (
  id_segunda_via         numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_segunda_via'),
  id_lote_entrada        numeric(18),
  id_motivo_segunda_via  numeric(18),
  estacao                varchar(60),
  usuario                varchar(63) DEFAULT session_user,
  data                   timestamp(0) DEFAULT localtimestamp(0),
  CONSTRAINT pk_segunda_via PRIMARY KEY (id_segunda_via),
  CONSTRAINT fk_segunda_via_lote FOREIGN KEY (id_lote_entrada)
      REFERENCES torel_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE
);
CREATE INDEX ix_segunda_via_lote ON torel_pcp.segunda_via (id_lote_entrada);

-- Stock movements of lot entries (written by pkg_conta_corrente_lote).
CREATE TABLE torel_pcp.conta_corrente_lote (
  id_conta_corrente_lote  numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_conta_corrente_lote'),
  id_lote_entrada         numeric(18) NOT NULL,
  id_ordem_venda          numeric(18),
  id_item_ordem_venda     numeric(18),
  id_nota_fiscal          numeric(18),
  id_item_nota_fiscal     numeric(18),
  id_romaneio             numeric(18),
  sequencial_produto      numeric(18),
  codigo_almoxarifado     numeric(18),
  numero_caixa            varchar(30),
  data_producao           timestamp(0),
  peso                    numeric,
  id_lote_entrada_origem  numeric(18),
  tipo_movimento          numeric(18),
  especie_movimento       varchar(10),
  observacao              varchar(200),
  entrada_saida           varchar(1),
  estorno                 numeric(1),
  usuario_criacao         varchar(63) NOT NULL DEFAULT session_user,
  data_criacao            timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  CONSTRAINT pk_conta_corrente_lote PRIMARY KEY (id_conta_corrente_lote)
);
CREATE INDEX ix_conta_corrente_lote_lote ON torel_pcp.conta_corrente_lote (id_lote_entrada, data_criacao);

-- Traced receptions of raw material: a box produced from them carries the
-- item in lote_entrada.id_rastreio_origem.
CREATE TABLE torel_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado  numeric(18) NOT NULL,
  id_recepcao_produto         numeric(18) NOT NULL,
  sequencial_produto          numeric(18) NOT NULL,
  ignorar_recepcao            numeric(1),
  sif                         varchar(10),
  tipo                        varchar(10),
  documento                   varchar(30),
  data_producao               timestamp(0),
  data_validade               timestamp(0),
  lote                        varchar(30),
  CONSTRAINT pk_recepcao_item_rastreado PRIMARY KEY (id_recepcao_item_rastreado),
  CONSTRAINT fk_recepcao_item_rastreado_recepcao FOREIGN KEY (id_recepcao_produto)
      REFERENCES torel_ven.recepcao_produto (id_recepcao_produto),
  CONSTRAINT fk_recepcao_item_rastreado_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);
