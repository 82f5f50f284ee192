-- torel.torel_session and torel.clausula_in hold each database session's own
-- rows: another session neither sees nor deletes them.

SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset
SELECT torel.sessao_atual() AS sessao_1 \gset

INSERT INTO torel.torel_session (name, c_value, n_value) VALUES
  ('*BDE*LANGUAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '12', 2);
INSERT INTO torel.clausula_in (numero, chave, caracter) VALUES (12, 0, 'Não enviado');
DO $$
BEGIN
  IF (SELECT count(*) FROM torel.torel_session WHERE name LIKE '*BDE*%') <> 2
     OR (SELECT count(*) FROM torel.clausula_in) <> 1 THEN
    RAISE EXCEPTION 'a session does not see the rows it wrote';
  END IF;
END
$$;

-- A second session: empty work tables, and deleting everything it can see
-- through the views (or reach in the tables behind them) takes only its own.
\connect
SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset
SELECT torel.sessao_atual() AS sessao_2 \gset
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM torel.torel_session) OR EXISTS (SELECT 1 FROM torel.clausula_in)
     OR EXISTS (SELECT 1 FROM torel.torel_session_dados) OR EXISTS (SELECT 1 FROM torel.clausula_in_dados) THEN
    RAISE EXCEPTION 'a session sees the work rows of another one';
  END IF;
END
$$;
INSERT INTO torel.torel_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '1', 1);
INSERT INTO torel.clausula_in (numero, chave, caracter) VALUES (6, 0, 'Não enviado');
DELETE FROM torel.torel_session WHERE name LIKE '*BDE*%';
DELETE FROM torel.clausula_in;
DELETE FROM torel.torel_session_dados;
DELETE FROM torel.clausula_in_dados;
DO $$
BEGIN
  BEGIN
    INSERT INTO torel.clausula_in_dados (sessao, numero) VALUES ('outra sessão', 1);
    RAISE EXCEPTION 'a session could write rows under another session''s key';
  EXCEPTION WHEN insufficient_privilege THEN
    NULL;
  END;
END
$$;

\connect - :superuser
CREATE TEMP TABLE sessoes AS SELECT :'sessao_1'::text AS s1, :'sessao_2'::text AS s2;
DO $$
DECLARE
  v record;
BEGIN
  SELECT (SELECT count(*) FROM torel.torel_session_dados d WHERE d.sessao = s.s1) AS param_1,
         (SELECT count(*) FROM torel.clausula_in_dados d WHERE d.sessao = s.s1) AS clausula_1,
         (SELECT count(*) FROM torel.torel_session_dados d WHERE d.sessao = s.s2) AS param_2,
         (SELECT count(*) FROM torel.clausula_in_dados d WHERE d.sessao = s.s2) AS clausula_2
    INTO v
    FROM sessoes s;
  IF v.param_1 <> 2 OR v.clausula_1 <> 1 THEN
    RAISE EXCEPTION 'the first session''s rows were touched by the second: %', v;
  END IF;
  IF v.param_2 <> 0 OR v.clausula_2 <> 0 THEN
    RAISE EXCEPTION 'the second session''s deletions missed its own rows: %', v;
  END IF;
END
$$;
DELETE FROM torel.torel_session_dados WHERE sessao = :'sessao_1';
DELETE FROM torel.clausula_in_dados WHERE sessao = :'sessao_1';
