-- Schema torel_pec: cattle purchase, slaughter and deboning.

CREATE TABLE torel_pec.destino_abate (
  id_destino_abate        numeric(18) NOT NULL,
  descricao               varchar(60) NOT NULL,
  modelo_rastreabilidade  varchar(1),
  mercado_interno         numeric(1),
  tipo_destino            varchar(1),
  CONSTRAINT pk_destino_abate PRIMARY KEY (id_destino_abate)
);

ALTER TABLE torel_ven.ordem_venda
  ADD CONSTRAINT fk_ordem_venda_destino_abate FOREIGN KEY (id_destino_abate)
      REFERENCES torel_pec.destino_abate (id_destino_abate);

CREATE TABLE torel_pec.ordem_compra_gado (
  id_ordem_compra_gado  numeric(18) NOT NULL,
  codigo_empresa        numeric(18) NOT NULL,
  data_abate            timestamp(0) NOT NULL,
  fornecedor            varchar(100),
  CONSTRAINT pk_ordem_compra_gado PRIMARY KEY (id_ordem_compra_gado),
  CONSTRAINT fk_ordem_compra_gado_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);

CREATE TABLE torel_pec.lote_abate (
  id_lote_abate         numeric(18) NOT NULL,
  id_ordem_compra_gado  numeric(18) NOT NULL,
  codigo_empresa        numeric(18) NOT NULL,
  data_abate            timestamp(0) NOT NULL,
  numero_lote           numeric(18),
  quantidade_animais    numeric(10),
  CONSTRAINT pk_lote_abate PRIMARY KEY (id_lote_abate),
  CONSTRAINT fk_lote_abate_ordem_compra FOREIGN KEY (id_ordem_compra_gado)
      REFERENCES torel_pec.ordem_compra_gado (id_ordem_compra_gado),
  CONSTRAINT fk_lote_abate_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);

ALTER TABLE torel_pcp.lote_entrada_lote_abate
  ADD CONSTRAINT fk_lote_entrada_lote_abate_abate FOREIGN KEY (id_lote_abate)
      REFERENCES torel_pec.lote_abate (id_lote_abate);

-- A carcass side weighed after slaughter (banda 1 or 2).
CREATE TABLE torel_pec.carcaca_pesagem (
  id_carcaca_pesagem  numeric(18) NOT NULL,
  id_lote_abate       numeric(18) NOT NULL,
  sequencia           numeric(10),
  banda               numeric(1),
  peso                numeric,
  data_pesagem        timestamp(0),
  CONSTRAINT pk_carcaca_pesagem PRIMARY KEY (id_carcaca_pesagem),
  CONSTRAINT fk_carcaca_pesagem_lote_abate FOREIGN KEY (id_lote_abate)
      REFERENCES torel_pec.lote_abate (id_lote_abate)
);
CREATE INDEX ix_carcaca_pesagem_lote_abate ON torel_pec.carcaca_pesagem (id_lote_abate);

-- Slaughter registration of an animal by its badge (cracha); imprimiu and
-- segunda_via record that its label and a second copy were printed.
CREATE TABLE torel_pec.registro_abate (
  id_registro_abate        numeric(18) NOT NULL,
  id_lote_abate            numeric(18) NOT NULL,
  id_carcaca_pesagem       numeric(18),
  cracha                   varchar(20) NOT NULL,
  data_abate               timestamp(0) NOT NULL,
  codigo_empresa           numeric(18) NOT NULL,
  resultado_classificacao  varchar(2),
  imprimiu                 numeric(1),
  segunda_via              numeric(1),
  usuario_segunda_via      varchar(63),
  CONSTRAINT pk_registro_abate PRIMARY KEY (id_registro_abate),
  CONSTRAINT fk_registro_abate_lote_abate FOREIGN KEY (id_lote_abate)
      REFERENCES torel_pec.lote_abate (id_lote_abate),
  CONSTRAINT fk_registro_abate_carcaca FOREIGN KEY (id_carcaca_pesagem)
      REFERENCES torel_pec.carcaca_pesagem (id_carcaca_pesagem),
  CONSTRAINT fk_registro_abate_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);
CREATE INDEX ix_registro_abate_data_empresa ON torel_pec.registro_abate (data_abate, codigo_empresa);
CREATE INDEX ix_registro_abate_lote_abate ON torel_pec.registro_abate (id_lote_abate);

-- Deboning weighings of the raw material entering a production order.
CREATE TABLE torel_pec.pesagem_desossa (
  id_pesagem_desossa  numeric(18) NOT NULL,
  id_ordem_producao   numeric(18) NOT NULL,
  sequencial_produto  numeric(18) NOT NULL,
  peso                numeric,
  data_pesagem        timestamp(0),
  CONSTRAINT pk_pesagem_desossa PRIMARY KEY (id_pesagem_desossa),
  CONSTRAINT fk_pesagem_desossa_ordem FOREIGN KEY (id_ordem_producao)
      REFERENCES torel_pcp.ordem_producao (id_ordem_producao),
  CONSTRAINT fk_pesagem_desossa_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto)
);
CREATE INDEX ix_pesagem_desossa_ordem ON torel_pec.pesagem_desossa (id_ordem_producao);

-- Raw material returned to stock from a production order.
CREATE TABLE torel_pec.entrada_desossa_retorno (
  id_entrada_desossa_retorno  numeric(18) NOT NULL,
  id_ordem_producao           numeric(18) NOT NULL,
  peso_retorno                numeric,
  data                        timestamp(0),
  CONSTRAINT pk_entrada_desossa_retorno PRIMARY KEY (id_entrada_desossa_retorno),
  CONSTRAINT fk_entrada_desossa_retorno_ordem FOREIGN KEY (id_ordem_producao)
      REFERENCES torel_pcp.ordem_producao (id_ordem_producao)
);
CREATE INDEX ix_entrada_desossa_retorno_ordem ON torel_pec.entrada_desossa_retorno (id_ordem_producao);
