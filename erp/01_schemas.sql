-- The ERP's schemas, and one schema per server package (package P's routine
-- R is P.R, as the ERP calls it without the owning schema).

CREATE SCHEMA torel;
CREATE SCHEMA torel_fis;
CREATE SCHEMA torel_mat;
CREATE SCHEMA torel_ven;
CREATE SCHEMA torel_pcp;
CREATE SCHEMA torel_pec;

CREATE SCHEMA pkg_torel;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_layout_exp;
CREATE SCHEMA pkg_historico_horas_tabela_pcp;
CREATE SCHEMA pkg_conta_corrente_lote;
CREATE SCHEMA pkg_inconsistencia_contabil;

-- Key of the current database session. A backend id alone is reused by later
-- sessions; together with the backend's start time it is not. Runs as owner
-- because a session whose authorisation was switched cannot read its own
-- backend's start time.
CREATE FUNCTION torel.sessao_chave(p_pid integer, p_inicio timestamp with time zone)
  RETURNS text
  LANGUAGE sql IMMUTABLE STRICT
  SET search_path = pg_catalog
AS $$
  SELECT p_pid::text || '@' || extract(epoch FROM p_inicio)::text
$$;

CREATE FUNCTION torel.sessao_atual()
  RETURNS text
  LANGUAGE sql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT torel.sessao_chave(a.pid, a.backend_start)
    FROM pg_stat_get_activity(pg_backend_pid()) a
$$;
