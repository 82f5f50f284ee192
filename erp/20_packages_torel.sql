-- Session-level packages: company selection, the user's permissions, the
-- national settings and the error catalogue.
--
-- Package variables are custom settings named after the package. A setting
-- that a session never touched reads as null through current_setting(.., true);
-- one that was set transaction-locally reads as '' once that transaction is
-- over, so both count as unset.

CREATE FUNCTION pkg_torel.set_empresa(p_codigo_empresa numeric)
  RETURNS void
  LANGUAGE plpgsql
  SET search_path = pg_catalog
AS $$
BEGIN
  PERFORM set_config('pkg_torel.empresa', coalesce(p_codigo_empresa::text, ''), false);
END
$$;

CREATE FUNCTION pkg_torel.get_empresa()
  RETURNS numeric
  LANGUAGE sql STABLE
  SET search_path = pg_catalog
AS $$
  SELECT nullif(current_setting('pkg_torel.empresa', true), '')::numeric
$$;

-- The list windows' prohibitions of the session's user: the stored value
-- (1 = prohibited), null when the user has no row.
CREATE FUNCTION pkg_torel.get_no_insert()
  RETURNS numeric
  LANGUAGE sql STABLE
  SET search_path = pg_catalog
AS $$
  SELECT p.no_insert FROM torel.permissao_usuario p WHERE p.usuario = session_user::text
$$;

CREATE FUNCTION pkg_torel.get_no_update()
  RETURNS numeric
  LANGUAGE sql STABLE
  SET search_path = pg_catalog
AS $$
  SELECT p.no_update FROM torel.permissao_usuario p WHERE p.usuario = session_user::text
$$;

CREATE FUNCTION pkg_torel.get_no_delete()
  RETURNS numeric
  LANGUAGE sql STABLE
  SET search_path = pg_catalog
AS $$
  SELECT p.no_delete FROM torel.permissao_usuario p WHERE p.usuario = session_user::text
$$;

-- Day before month in dates typed as text; comma as decimal and point as group
-- separator for whoever formats numbers by nls.numeric_characters (the
-- server's lc_numeric cannot be changed to a locale this machine lacks).
CREATE FUNCTION torel.set_nls_parameters()
  RETURNS void
  LANGUAGE plpgsql
  SET search_path = pg_catalog
AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('nls.numeric_characters', ',.', false);
END
$$;

CREATE FUNCTION pkg_erro.mensagem_erro(p_erro text)
  RETURNS text
  LANGUAGE sql STABLE
  SET search_path = pg_catalog
AS $$
  SELECT c.mensagem
    FROM torel.erro_catalogo c
   WHERE p_erro ~ c.padrao
   ORDER BY c.prioridade, c.id
   LIMIT 1
$$;
