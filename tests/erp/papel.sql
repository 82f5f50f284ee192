-- A session reads and writes nothing of the ERP until it has enabled the
-- application role with its password; the password is stored only hashed.

-- Wrong passwords: SQLSTATE 28P01 with a message that does not repeat them.
CREATE TEMP TABLE senha_errada AS
  SELECT * FROM (VALUES ('SENHAERRADA'), (''), (NULL), (lower(:'role_password')),
                        (:'role_password' || ' '), (substr(:'role_password', 2))) AS t(senha);

DO $$
DECLARE
  v_senha text;
  v_linhas bigint;
BEGIN
  FOR v_senha IN SELECT senha FROM senha_errada LOOP
    BEGIN
      PERFORM torel.habilitar_papel('TOREL_USER', v_senha);
      RAISE EXCEPTION 'a wrong password was accepted';
    EXCEPTION WHEN invalid_password THEN
      IF SQLERRM <> 'Senha inválida para o papel TOREL_USER' THEN
        RAISE EXCEPTION 'unexpected message for a wrong password: %', SQLERRM;
      END IF;
    END;
  END LOOP;
  DROP TABLE senha_errada;

  IF torel.papel_habilitado() THEN
    RAISE EXCEPTION 'the role counts as enabled after wrong passwords';
  END IF;
  IF EXISTS (SELECT 1 FROM torel_ven.produto) OR EXISTS (SELECT 1 FROM torel_pcp.linha_producao)
     OR EXISTS (SELECT 1 FROM torel.empresas_permitidas) THEN
    RAISE EXCEPTION 'ERP rows are visible without the role';
  END IF;
  BEGIN
    INSERT INTO torel_pcp.familia (id_familia, codigo_familia, descricao) VALUES (-1, -1, 'sem papel');
    RAISE EXCEPTION 'an insert was accepted without the role';
  EXCEPTION WHEN insufficient_privilege THEN
    NULL;
  END;
  UPDATE torel_ven.produto SET descricao = descricao;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  IF v_linhas <> 0 THEN
    RAISE EXCEPTION 'an update reached rows without the role';
  END IF;

  -- the gate's own tables are closed to the operator, enabled or not
  BEGIN
    PERFORM 1 FROM torel.papel_senha;
    RAISE EXCEPTION 'the password table is readable';
  EXCEPTION WHEN insufficient_privilege THEN
    NULL;
  END;
  BEGIN
    INSERT INTO torel.sessao_papel (sessao, papel, usuario, data)
    VALUES (torel.sessao_atual(), 'TOREL_USER', 'operador', localtimestamp(0));
    RAISE EXCEPTION 'a session could enable the role by writing the session table';
  EXCEPTION WHEN insufficient_privilege THEN
    NULL;
  END;
END
$$;

-- The right password, with the role named in any letter case, opens access.
SELECT torel.habilitar_papel('torel_user', :'role_password') AS habilitado \gset
DO $$
BEGIN
  IF NOT torel.papel_habilitado() THEN
    RAISE EXCEPTION 'the right password did not enable the role';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM torel_ven.produto) OR NOT EXISTS (SELECT 1 FROM torel.empresas_permitidas) THEN
    RAISE EXCEPTION 'ERP rows stay hidden with the role enabled';
  END IF;
  BEGIN
    PERFORM 1 FROM torel.papel_senha;
    RAISE EXCEPTION 'the password table is readable with the role enabled';
  EXCEPTION WHEN insufficient_privilege THEN
    NULL;
  END;
END
$$;
BEGIN;
INSERT INTO torel_pcp.familia (id_familia, codigo_familia, descricao) VALUES (-1, -1, 'com papel');
ROLLBACK;

-- With the role enabled a look-up by id still searches the table's key: the
-- row policy must not turn it into a read of every row.
BEGIN;
SET LOCAL enable_seqscan = off;
DO $$
DECLARE
  v_plano json;
BEGIN
  EXECUTE 'EXPLAIN (FORMAT JSON) SELECT 1 FROM torel_pcp.pre_etiqueta WHERE id_pre_etiqueta = $1'
    INTO v_plano USING 100000::numeric;
  IF strpos(v_plano::text, '"Index Cond"') = 0 THEN
    RAISE EXCEPTION 'a look-up by id scans the whole table under the row policy: %', v_plano;
  END IF;
END
$$;
ROLLBACK;

-- Enabling holds for that session only.
\connect
DO $$
BEGIN
  IF torel.papel_habilitado() OR EXISTS (SELECT 1 FROM torel_ven.produto) THEN
    RAISE EXCEPTION 'a new session inherited the enabled role';
  END IF;
END
$$;

-- Nowhere in the catalogue (any table of any schema, the system's included)
-- nor in the server's logs does the password appear in clear.
\connect - :superuser
CREATE TEMP TABLE senha AS SELECT :'role_password'::text AS valor;
DO $$
DECLARE
  v_senha text := (SELECT valor FROM senha);
  r record;
  v_achou boolean;
BEGIN
  IF length(v_senha) <> 29 OR v_senha !~ '^[A-Z0-9]+$' THEN
    RAISE EXCEPTION 'the role password is not 29 characters of A-Z and 0-9';
  END IF;
  FOR r IN
    SELECT c.oid::regclass AS tabela, a.attname AS coluna
      FROM pg_class c
      JOIN pg_namespace n ON n.oid = c.relnamespace
      JOIN pg_attribute a ON a.attrelid = c.oid
     WHERE c.relkind IN ('r', 'm')
       AND n.nspname !~ '^pg_(toast|temp_|toast_temp_)'
       AND a.attnum > 0 AND NOT a.attisdropped
       AND a.atttypid IN ('text'::regtype, 'varchar'::regtype, 'bpchar'::regtype, 'name'::regtype,
                          'pg_node_tree'::regtype, 'text[]'::regtype, 'json'::regtype,
                          'jsonb'::regtype)
  LOOP
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s WHERE strpos(%I::text, $1) > 0)',
                   r.tabela, r.coluna)
      INTO v_achou USING v_senha;
    IF v_achou THEN
      RAISE EXCEPTION 'the role password is stored in clear in %.%', r.tabela, r.coluna;
    END IF;
  END LOOP;
  IF NOT EXISTS (SELECT 1 FROM torel.papel_senha WHERE public.crypt(v_senha, hash) = hash) THEN
    RAISE EXCEPTION 'the stored hash does not check the role password';
  END IF;
END
$$;
SELECT strpos(pg_read_file(:'HOST' || '/server.log'), valor) = 0 AS log_limpo,
       strpos(pg_read_file(:'HOST' || '/load.log'), valor) = 0 AS carga_limpa
  FROM senha \gset
\if :log_limpo
\else
  DO $$ BEGIN RAISE EXCEPTION 'the role password is in the server log'; END $$;
\endif
\if :carga_limpa
\else
  DO $$ BEGIN RAISE EXCEPTION 'the role password is in the load log'; END $$;
\endif
