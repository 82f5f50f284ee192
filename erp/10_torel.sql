-- Schema torel: session work tables, companies and permissions of each user,
-- and the error catalogue.

-- Work tables shared by every session of the ERP. Each row carries the key of
-- the session that wrote it; the views show a session only its own rows, so
-- two stations can hand over parameters or fill IN lists at the same time.
-- Rows that a session leaves behind when it ends are seen by no later session
-- (keys are never reused).
CREATE TABLE torel.torel_session_dados (
  sessao   text NOT NULL DEFAULT torel.sessao_atual(),
  name     varchar(255),
  c_value  varchar(4000),
  n_value  numeric
);
CREATE INDEX ix_torel_session_dados_sessao ON torel.torel_session_dados (sessao, name);

CREATE VIEW torel.torel_session WITH (security_invoker = true) AS
  SELECT d.name, d.c_value, d.n_value
    FROM torel.torel_session_dados d
   WHERE d.sessao = (SELECT torel.sessao_atual());

CREATE TABLE torel.clausula_in_dados (
  sessao    text NOT NULL DEFAULT torel.sessao_atual(),
  numero    numeric,
  chave     numeric,
  caracter  varchar(4000),
  data      timestamp(0)
);
CREATE INDEX ix_clausula_in_dados_sessao ON torel.clausula_in_dados (sessao, chave);

CREATE VIEW torel.clausula_in WITH (security_invoker = true) AS
  SELECT d.numero, d.chave, d.caracter, d.data
    FROM torel.clausula_in_dados d
   WHERE d.sessao = (SELECT torel.sessao_atual());

-- Companies each database user may work with.
CREATE TABLE torel.usuario_empresa (
  usuario         varchar(63) NOT NULL,
  codigo_empresa  numeric(18) NOT NULL,
  CONSTRAINT pk_usuario_empresa PRIMARY KEY (usuario, codigo_empresa)
);

CREATE VIEW torel.empresas_permitidas WITH (security_invoker = true) AS
  SELECT ue.codigo_empresa
    FROM torel.usuario_empresa ue
   WHERE ue.usuario = session_user::text;

-- Per-user prohibitions of the list windows: 1 = prohibited; 0, null or no
-- row = allowed.
CREATE TABLE torel.permissao_usuario (
  usuario    varchar(63) NOT NULL,
  no_insert  numeric(1),
  no_update  numeric(1),
  no_delete  numeric(1),
  CONSTRAINT pk_permissao_usuario PRIMARY KEY (usuario)
);

-- Messages shown to the operator for raw database errors. The first row, by
-- prioridade and then id, whose padrao (a POSIX regular expression) matches
-- the error text wins; text that no row matches has no message.
CREATE TABLE torel.erro_catalogo (
  id          numeric(18) NOT NULL,
  padrao      varchar(1000) NOT NULL,
  mensagem    varchar(2000) NOT NULL,
  prioridade  numeric(5) NOT NULL DEFAULT 100,
  CONSTRAINT pk_erro_catalogo PRIMARY KEY (id),
  -- compiles the expression, so a broken one is refused when stored instead
  -- of failing the translation of some later error
  CONSTRAINT ck_erro_catalogo_padrao CHECK (('' ~ padrao) IS NOT NULL)
);
