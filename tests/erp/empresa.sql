-- The selected company lives as long as the database session that selected it.

DO $$
BEGIN
  IF pkg_torel.get_empresa() IS NOT NULL THEN
    RAISE EXCEPTION 'a new session starts with company %', pkg_torel.get_empresa();
  END IF;
END
$$;

SELECT pkg_torel.set_empresa(12) AS selecionada \gset
-- a later transaction, committed or not, still sees it
BEGIN;
DO $$
BEGIN
  IF pkg_torel.get_empresa() IS DISTINCT FROM 12 THEN
    RAISE EXCEPTION 'company 12 expected, read %', pkg_torel.get_empresa();
  END IF;
END
$$;
ROLLBACK;

-- selecting again replaces it; null forgets it
SELECT pkg_torel.set_empresa(2) AS selecionada \gset
DO $$
BEGIN
  IF pkg_torel.get_empresa() IS DISTINCT FROM 2 THEN
    RAISE EXCEPTION 'company 2 expected, read %', pkg_torel.get_empresa();
  END IF;
END
$$;
SELECT pkg_torel.set_empresa(NULL) AS selecionada \gset
DO $$
BEGIN
  IF pkg_torel.get_empresa() IS NOT NULL THEN
    RAISE EXCEPTION 'no company expected after selecting null, read %', pkg_torel.get_empresa();
  END IF;
END
$$;

-- another session does not inherit this one's choice
SELECT pkg_torel.set_empresa(7) AS selecionada \gset
\connect
DO $$
BEGIN
  IF pkg_torel.get_empresa() IS NOT NULL THEN
    RAISE EXCEPTION 'a second session sees company %', pkg_torel.get_empresa();
  END IF;
END
$$;
