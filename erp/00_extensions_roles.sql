-- Extensions, login roles and the database settings every session inherits.
--
-- Loaded as the superuser into a new database, in file-name order, with
-- ON_ERROR_STOP and the psql variables role_password and estacao set.

CREATE EXTENSION IF NOT EXISTS orafce;
CREATE EXTENSION IF NOT EXISTS pgcrypto;

-- Roles are cluster-wide: a reload into a second database finds them.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'operador') THEN
    CREATE ROLE operador LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE;
  END IF;
  -- The ERP's application role. Sessions do not switch to it (that would
  -- change USER, which the ERP compares with stored user names); they unlock
  -- their access with torel.habilitar_papel instead.
  IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'torel_user') THEN
    CREATE ROLE torel_user NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE;
  END IF;
END
$$;

-- orafce must come before pg_catalog, or PostgreSQL's own substr, to_date and
-- friends win silently; sysdate() answers in GMT unless orafce.timezone is set.
DO $$
BEGIN
  EXECUTE format('ALTER DATABASE %I SET search_path = "$user", oracle, public, pg_catalog',
                 current_database());
  EXECUTE format('ALTER DATABASE %I SET orafce.timezone = %L',
                 current_database(), current_setting('TimeZone'));
END
$$;

-- The rest of the load resolves names the way PostgreSQL does; the DDL
-- spells Oracle DATE as timestamp(0) anyway.
SET search_path = pg_catalog, public;
SET client_min_messages = warning;
