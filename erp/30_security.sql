-- Access to the ERP's data: the application role's password gate, the
-- operator's privileges and the row-level security that holds every table
-- shut until the session has enabled the role.
--
-- PostgreSQL has no SET ROLE ... IDENTIFIED BY, and really switching roles
-- would change USER, which the ERP compares with stored user names. A session
-- therefore calls torel.habilitar_papel('TOREL_USER', password) instead; the
-- password is kept only as a bcrypt hash.

CREATE TABLE torel.papel_senha (
  papel  varchar(30) NOT NULL,
  hash   text NOT NULL,
  CONSTRAINT pk_papel_senha PRIMARY KEY (papel)
);

-- Sessions that enabled a role, by torel.sessao_atual().
CREATE TABLE torel.sessao_papel (
  sessao   text NOT NULL,
  papel    varchar(30) NOT NULL,
  usuario  varchar(63) NOT NULL,
  data     timestamp(0) NOT NULL,
  CONSTRAINT pk_sessao_papel PRIMARY KEY (sessao, papel)
);

-- The password travels in the next statements' text: keep them out of the
-- server log even if they fail.
SET log_min_error_statement = panic;
\if :{?role_password}
\else
  \warn 'erp: the psql variable role_password is not set'
  DO $$ BEGIN RAISE EXCEPTION 'the role password was not given to the load'; END $$;
\endif
SELECT length(:'role_password') >= 8 AS role_password_ok \gset
\if :role_password_ok
\else
  DO $$ BEGIN RAISE EXCEPTION 'the role password is too short'; END $$;
\endif
INSERT INTO torel.papel_senha (papel, hash)
VALUES ('TOREL_USER', public.crypt(:'role_password', public.gen_salt('bf')));
\unset role_password
RESET log_min_error_statement;

-- The role's password reaches the server only as a bound value of
-- torel.habilitar_papel, never in a statement's text. Bound values stay out of
-- the server's log too: a log of every statement (log_statement), of slow ones
-- or of failed ones would otherwise write them out in the clear.
DO $$
BEGIN
  EXECUTE format('ALTER DATABASE %I SET log_parameter_max_length = 0', current_database());
  EXECUTE format('ALTER DATABASE %I SET log_parameter_max_length_on_error = 0', current_database());
END
$$;

-- A failed call must not leave its statement, which may carry the password
-- as a literal, in the server log.
CREATE FUNCTION torel.habilitar_papel(p_papel text, p_senha text)
  RETURNS void
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
  SET log_min_error_statement = panic
AS $$
DECLARE
  v_papel  text := upper(trim(coalesce(p_papel, '')));
  v_hash   text;
BEGIN
  SELECT s.hash INTO v_hash FROM torel.papel_senha s WHERE s.papel = v_papel;
  IF v_hash IS NULL OR p_senha IS NULL OR public.crypt(p_senha, v_hash) <> v_hash THEN
    RAISE EXCEPTION 'Senha inválida para o papel %', v_papel USING ERRCODE = '28P01';
  END IF;

  -- Entries of sessions that have ended would pile up (their keys never
  -- come back); this is the one place that may see every session.
  DELETE FROM torel.sessao_papel s
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE torel.sessao_chave(a.pid, a.backend_start) = s.sessao);

  INSERT INTO torel.sessao_papel (sessao, papel, usuario, data)
  VALUES (torel.sessao_atual(), v_papel, session_user, localtimestamp(0))
  ON CONFLICT (sessao, papel) DO NOTHING;
END
$$;

CREATE FUNCTION torel.papel_habilitado()
  RETURNS boolean
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT EXISTS (SELECT 1 FROM torel.sessao_papel s
                  WHERE s.sessao = torel.sessao_atual() AND s.papel = 'TOREL_USER')
$$;

-- Privileges of the operator. Who may see which company and line, the
-- permission flags and the error catalogue are read-only for operators.
GRANT USAGE ON SCHEMA torel, torel_fis, torel_mat, torel_ven, torel_pcp, torel_pec,
                      pkg_torel, pkg_erro, pkg_layout_exp, pkg_historico_horas_tabela_pcp,
                      pkg_conta_corrente_lote, pkg_inconsistencia_contabil
  TO operador;
GRANT SELECT, INSERT, UPDATE, DELETE
  ON ALL TABLES IN SCHEMA torel, torel_fis, torel_mat, torel_ven, torel_pcp, torel_pec
  TO operador;
REVOKE ALL ON torel.papel_senha, torel.sessao_papel FROM operador;
REVOKE INSERT, UPDATE, DELETE
  ON torel.usuario_empresa, torel.permissao_usuario, torel.erro_catalogo,
     torel_pcp.usuario_linha_producao, torel_pcp.motivo_segunda_via
  FROM operador;
-- The label log is a record: a station writes its rows and then only how
-- each label ended; nobody at a station rewrites or removes one.
REVOKE UPDATE, DELETE ON torel_pcp.log_etiqueta FROM operador;
GRANT UPDATE (data_desfecho, numero_caixa, id_lote_entrada, resultado, causa, hash_bytes)
  ON torel_pcp.log_etiqueta TO operador;
GRANT USAGE, SELECT
  ON ALL SEQUENCES IN SCHEMA torel, torel_fis, torel_mat, torel_ven, torel_pcp, torel_pec
  TO operador;
REVOKE EXECUTE
  ON ALL FUNCTIONS IN SCHEMA torel, torel_fis, torel_mat, torel_ven, torel_pcp, torel_pec,
                             pkg_torel, pkg_erro, pkg_layout_exp, pkg_historico_horas_tabela_pcp,
                             pkg_conta_corrente_lote, pkg_inconsistencia_contabil
  FROM PUBLIC;
GRANT EXECUTE
  ON ALL FUNCTIONS IN SCHEMA torel, torel_fis, torel_mat, torel_ven, torel_pcp, torel_pec,
                             pkg_torel, pkg_erro, pkg_layout_exp, pkg_historico_horas_tabela_pcp,
                             pkg_conta_corrente_lote, pkg_inconsistencia_contabil
  TO operador;

-- Ids are NUMBER on the ERP's server, numeric here. A row policy keeps
-- every condition that is not leakproof above the scan, so no index could
-- serve "WHERE id = :id" and each look-up by id would read the whole table
-- (a box label reads its pre-label by id). The numeric comparisons raise no
-- error for any pair of values, which is what leakproof asks of them.
ALTER FUNCTION pg_catalog.numeric_eq(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ne(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_lt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_le(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_gt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ge(numeric, numeric) LEAKPROOF;

-- Every table of the ERP's schemas opens only to sessions that enabled the
-- role; done by a loop so that no table is forgotten. The gate's own tables
-- stay shut to everyone but their owner, and the error catalogue stays open:
-- errors of a session without the role must still get their message.
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN
    SELECT c.oid::regclass AS tabela
      FROM pg_class c
      JOIN pg_namespace n ON n.oid = c.relnamespace
     WHERE n.nspname IN ('torel', 'torel_fis', 'torel_mat', 'torel_ven', 'torel_pcp', 'torel_pec')
       AND c.relkind IN ('r', 'p')
       AND c.oid NOT IN ('torel.papel_senha'::regclass, 'torel.sessao_papel'::regclass,
                         'torel.erro_catalogo'::regclass)
     ORDER BY 1
  LOOP
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', r.tabela);
    EXECUTE format('CREATE POLICY pl_papel_torel_user ON %s FOR ALL TO PUBLIC'
                   ' USING ((SELECT torel.papel_habilitado()))'
                   ' WITH CHECK ((SELECT torel.papel_habilitado()))', r.tabela);
  END LOOP;
END
$$;

ALTER TABLE torel.papel_senha ENABLE ROW LEVEL SECURITY;
ALTER TABLE torel.sessao_papel ENABLE ROW LEVEL SECURITY;

-- The session work tables are reachable through their views, which show a
-- session its own rows; the base tables hold other sessions' rows too, so
-- they keep a session to its own rows as well.
CREATE POLICY pl_sessao_propria ON torel.torel_session_dados AS RESTRICTIVE FOR ALL TO PUBLIC
  USING (sessao = (SELECT torel.sessao_atual()))
  WITH CHECK (sessao = (SELECT torel.sessao_atual()));
CREATE POLICY pl_sessao_propria ON torel.clausula_in_dados AS RESTRICTIVE FOR ALL TO PUBLIC
  USING (sessao = (SELECT torel.sessao_atual()))
  WITH CHECK (sessao = (SELECT torel.sessao_atual()));
