-- The list windows' prohibitions come from torel.permissao_usuario by the
-- session's user: the stored value (1 = prohibited), null without a row.

SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset

-- The demo operator may do everything.
DO $$
BEGIN
  IF (SELECT (nvl(pkg_torel.get_no_insert(), 0), nvl(pkg_torel.get_no_update(), 0),
              nvl(pkg_torel.get_no_delete(), 0)))
     IS DISTINCT FROM ROW(0::numeric, 0::numeric, 0::numeric) THEN
    RAISE EXCEPTION 'operador should have no prohibition';
  END IF;
END
$$;

-- Users of their own, inside a transaction that is rolled back: nothing of it
-- reaches the other tests.
\connect - :superuser
BEGIN;
CREATE ROLE t_perm_zero IN ROLE operador;
CREATE ROLE t_perm_um IN ROLE operador;
CREATE ROLE t_perm_misto IN ROLE operador;
CREATE ROLE t_perm_dois IN ROLE operador;
CREATE ROLE t_perm_sem_linha IN ROLE operador;
INSERT INTO torel.permissao_usuario (usuario, no_insert, no_update, no_delete) VALUES
  ('t_perm_zero', 0, 0, 0),
  ('t_perm_um', 1, 1, 1),
  ('t_perm_misto', 1, NULL, 0),
  ('t_perm_dois', 2, 0, 1);
SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset

DO $$
DECLARE
  c record;
  v_lido numeric[];
BEGIN
  FOR c IN
    SELECT * FROM (VALUES
      ('t_perm_zero',      NULL::text, ARRAY[0, 0, 0]::numeric[]),
      ('t_perm_um',        NULL,       ARRAY[1, 1, 1]),
      ('t_perm_misto',     NULL,       ARRAY[1, NULL, 0]),
      ('t_perm_dois',      NULL,       ARRAY[2, 0, 1]),
      ('t_perm_sem_linha', NULL,       ARRAY[NULL, NULL, NULL]::numeric[]),
      -- what counts is who logged in, not a role switched to afterwards
      ('t_perm_um',        'operador', ARRAY[1, 1, 1])
    ) AS t(usuario, papel, esperado)
  LOOP
    EXECUTE format('SET SESSION AUTHORIZATION %I', c.usuario);
    IF c.papel IS NOT NULL THEN
      EXECUTE format('SET ROLE %I', c.papel);
    END IF;
    v_lido := ARRAY[pkg_torel.get_no_insert(), pkg_torel.get_no_update(), pkg_torel.get_no_delete()];
    RESET SESSION AUTHORIZATION;
    IF v_lido IS DISTINCT FROM c.esperado THEN
      RAISE EXCEPTION 'flags of % (role %): % instead of %', c.usuario, c.papel, v_lido, c.esperado;
    END IF;
  END LOOP;
END
$$;
ROLLBACK;
