-- Schema torel_ven: products, label layouts, sales orders and receptions.

CREATE TABLE torel_ven.produto (
  sequencial_produto     numeric(18) NOT NULL,
  codigo_produto         varchar(20) NOT NULL,
  descricao              varchar(100) NOT NULL,
  codigo_empresa         numeric(18),
  peso_liquido           numeric,
  codigo_material        numeric(18),
  id_grupo               numeric(18),
  codigo_almoxarifado    numeric(18),
  codigo_unidade_medida  varchar(6),
  tipo_peca              varchar(10),
  ativo                  numeric(1) NOT NULL DEFAULT 1,
  CONSTRAINT pk_produto PRIMARY KEY (sequencial_produto),
  CONSTRAINT uk_produto_codigo UNIQUE (codigo_produto),
  CONSTRAINT fk_produto_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa),
  CONSTRAINT fk_produto_material FOREIGN KEY (codigo_material)
      REFERENCES torel_mat.material (codigo_material),
  CONSTRAINT fk_produto_almoxarifado FOREIGN KEY (codigo_almoxarifado)
      REFERENCES torel_mat.almoxarifado (codigo_almoxarifado)
);
CREATE INDEX ix_produto_material ON torel_ven.produto (codigo_material);
CREATE INDEX ix_produto_grupo ON torel_ven.produto (id_grupo);

-- Product descriptions per label language.
CREATE TABLE torel_ven.produto_pcp (
  id_produto_pcp      numeric(18) NOT NULL,
  sequencial_produto  numeric(18) NOT NULL,
  id_idioma           numeric(18) NOT NULL,
  descricao           varchar(200) NOT NULL,
  CONSTRAINT pk_produto_pcp PRIMARY KEY (id_produto_pcp),
  CONSTRAINT uk_produto_pcp UNIQUE (sequencial_produto, id_idioma),
  CONSTRAINT fk_produto_pcp_produto FOREIGN KEY (sequencial_produto)
      REFERENCES torel_ven.produto (sequencial_produto) ON DELETE CASCADE
);

-- Label layouts. novo_layout = 1: a ZPL template per printer resolution
-- (layout_etiqueta for 203 dpi, then 300 and 600 dpi) filled from the rows of
-- sql; otherwise a fixed-field layout made of records and fields.
CREATE TABLE torel_ven.layout_exp (
  id_layout_exp           numeric(18) NOT NULL,
  descricao               varchar(100) NOT NULL,
  prefixo                 varchar(30),
  extensao                varchar(10),
  tipo                    varchar(10),
  id_idioma               numeric(18),
  sql                     text,
  ativo                   numeric(1) NOT NULL DEFAULT 1,
  novo_layout             numeric(1) DEFAULT 0,
  layout_etiqueta         text,
  layout_etiqueta_300dpi  text,
  layout_etiqueta_600dpi  text,
  data_utilizacao         timestamp(0),
  CONSTRAINT pk_layout_exp PRIMARY KEY (id_layout_exp)
);

-- One output line of a fixed-field layout; fixo = 1 pads fields to their size.
CREATE TABLE torel_ven.layout_exp_registro (
  id_layout_exp_registro  numeric(18) NOT NULL,
  id_layout_exp           numeric(18) NOT NULL,
  ordem                   numeric(5) NOT NULL,
  fixo                    numeric(1) NOT NULL DEFAULT 0,
  descricao               varchar(60),
  CONSTRAINT pk_layout_exp_registro PRIMARY KEY (id_layout_exp_registro),
  CONSTRAINT uk_layout_exp_registro_ordem UNIQUE (id_layout_exp, ordem),
  CONSTRAINT fk_layout_exp_registro_layout FOREIGN KEY (id_layout_exp)
      REFERENCES torel_ven.layout_exp (id_layout_exp) ON DELETE CASCADE
);

-- A field of a record: tipo 'V' a column of the layout's query, 'U' the same
-- holding UTF-16 text as hexadecimal digits, anything else constant text.
CREATE TABLE torel_ven.layout_exp_campo (
  id_layout_exp_campo     numeric(18) NOT NULL,
  id_layout_exp_registro  numeric(18) NOT NULL,
  ordem                   numeric(5) NOT NULL,
  tipo                    varchar(1) NOT NULL,
  formato                 varchar(60),
  tamanho                 numeric(5),
  conteudo                varchar(4000),
  nome                    varchar(60),
  elimina_espaco_vazio    numeric(1) NOT NULL DEFAULT 0,
  CONSTRAINT pk_layout_exp_campo PRIMARY KEY (id_layout_exp_campo),
  CONSTRAINT uk_layout_exp_campo_ordem UNIQUE (id_layout_exp_registro, ordem),
  CONSTRAINT fk_layout_exp_campo_registro FOREIGN KEY (id_layout_exp_registro)
      REFERENCES torel_ven.layout_exp_registro (id_layout_exp_registro) ON DELETE CASCADE
);

CREATE TABLE torel_ven.ordem_venda (
  id_ordem_venda    numeric(18) NOT NULL,
  codigo_empresa    numeric(18) NOT NULL,
  codigo_cliente    numeric(18),
  id_destino_abate  numeric(18),
  data_emissao      timestamp(0),
  CONSTRAINT pk_ordem_venda PRIMARY KEY (id_ordem_venda),
  CONSTRAINT fk_ordem_venda_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);

CREATE TABLE torel_ven.recepcao_produto (
  id_recepcao_produto    numeric(18) NOT NULL,
  codigo_empresa         numeric(18) NOT NULL,
  data_recepcao          timestamp(0) NOT NULL,
  tipo_certificado       varchar(10),
  certificado_sanitario  varchar(30),
  CONSTRAINT pk_recepcao_produto PRIMARY KEY (id_recepcao_produto),
  CONSTRAINT fk_recepcao_produto_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa)
);
