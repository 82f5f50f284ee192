-- Schema torel_fis: companies and the accounting integration's inconsistencies.

CREATE TABLE torel_fis.empresa (
  codigo_empresa  numeric(18) NOT NULL,
  razao_social    varchar(100) NOT NULL,
  nome_fantasia   varchar(60),
  cnpj            varchar(18),
  sif             varchar(10),
  logotipo        bytea,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);

ALTER TABLE torel.usuario_empresa
  ADD CONSTRAINT fk_usuario_empresa_empresa FOREIGN KEY (codigo_empresa)
      REFERENCES torel_fis.empresa (codigo_empresa) ON DELETE CASCADE;

CREATE SEQUENCE torel_fis.sq_inconsistencia_contabilizacao;

CREATE TABLE torel_fis.inconsistencia_contabilizacao (
  id_inconsistencia_contabilizacao numeric(18) NOT NULL
      DEFAULT nextval('torel_fis.sq_inconsistencia_contabilizacao'),
  codigo_empresa  numeric(18),
  data            timestamp(0),
  chave           numeric(18),
  especie         varchar(30),
  documento       varchar(60),
  descricao_erro  varchar(4000),
  CONSTRAINT pk_inconsistencia_contabilizacao PRIMARY KEY (id_inconsistencia_contabilizacao)
);

-- Inconsistencies found by the on-line accounting while it posts a document.
-- It fails the posting with a CTB_ONLINE error, which rolls back whatever the
-- failing transaction wrote; the findings therefore wait here, written on
-- their own, until pkg_inconsistencia_contabil publishes or clears them.
CREATE SEQUENCE torel_fis.sq_inconsistencia_contabil_pendente;

CREATE TABLE torel_fis.inconsistencia_contabil_pendente (
  id_inconsistencia_contabil_pendente numeric(18) NOT NULL
      DEFAULT nextval('torel_fis.sq_inconsistencia_contabil_pendente'),
  codigo_empresa  numeric(18),
  data            timestamp(0),
  chave           numeric(18),
  especie         varchar(30),
  documento       varchar(60),
  descricao_erro  varchar(4000),
  gravada         numeric(1) NOT NULL DEFAULT 0,
  CONSTRAINT pk_inconsistencia_contabil_pendente PRIMARY KEY (id_inconsistencia_contabil_pendente)
);
