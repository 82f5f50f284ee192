-- The on-line accounting's findings belong to the session that made them:
-- another session neither sees, publishes nor clears them, and the demo
-- findings are there to copy.

SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset
SELECT torel.sessao_atual() AS sessao_1 \gset

INSERT INTO torel_fis.inconsistencia_contabil_pendente
       (codigo_empresa, data, chave, especie, documento, descricao_erro)
SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM torel_fis.inconsistencia_contabil_demo;
INSERT INTO torel_fis.inconsistencia_contabil_pendente
       (codigo_empresa, data, chave, especie, documento, descricao_erro)
VALUES (1, localtimestamp(0), 1, 'NF', 'T-CONTABIL-PENDENTE', 'Ainda não publicada');
SELECT pkg_inconsistencia_contabil.grava_inconsistencia() AS gravada \gset
-- One more after publishing: it stays pending for this session.
INSERT INTO torel_fis.inconsistencia_contabil_pendente
       (codigo_empresa, data, chave, especie, documento, descricao_erro)
VALUES (1, localtimestamp(0), 2, 'NF', 'T-CONTABIL-NOVA', 'Depois da publicação');
DO $$
BEGIN
  IF (SELECT count(*) FROM torel_fis.inconsistencia_contabilizacao) <> 4
     OR (SELECT count(*) FROM torel_fis.inconsistencia_contabil_pendente WHERE gravada = 0) <> 1 THEN
    RAISE EXCEPTION 'the session''s own findings were not published as written';
  END IF;
END
$$;

-- A second session: nothing of the first to see, publish or clear.
\connect
SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset
SELECT pkg_inconsistencia_contabil.grava_inconsistencia() AS gravada \gset
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM torel_fis.inconsistencia_contabilizacao)
     OR EXISTS (SELECT 1 FROM torel_fis.inconsistencia_contabil_pendente) THEN
    RAISE EXCEPTION 'a session sees the accounting findings of another one';
  END IF;
  IF (SELECT count(*) FROM torel_fis.inconsistencia_contabil_demo) <> 3 THEN
    RAISE EXCEPTION 'the demo findings are missing';
  END IF;
  BEGIN
    INSERT INTO torel_fis.inconsistencia_contabilizacao (sessao, documento) VALUES ('outra sessão', 'X');
    RAISE EXCEPTION 'a session could write findings under another session''s key';
  EXCEPTION WHEN insufficient_privilege THEN
    NULL;
  END;
END
$$;
SELECT pkg_inconsistencia_contabil.zera_inconsistencia() AS zerada \gset
DELETE FROM torel_fis.inconsistencia_contabilizacao;

\connect - :superuser
CREATE TEMP TABLE sessoes AS SELECT :'sessao_1'::text AS s1;
DO $$
BEGIN
  IF (SELECT count(*) FROM torel_fis.inconsistencia_contabilizacao c, sessoes s WHERE c.sessao = s.s1) <> 4
     OR (SELECT count(*) FROM torel_fis.inconsistencia_contabil_pendente p, sessoes s
          WHERE p.sessao = s.s1 AND p.gravada = 0) <> 1 THEN
    RAISE EXCEPTION 'the second session touched the first one''s findings';
  END IF;
END
$$;
DELETE FROM torel_fis.inconsistencia_contabilizacao WHERE sessao = :'sessao_1';
DELETE FROM torel_fis.inconsistencia_contabil_pendente WHERE sessao = :'sessao_1';
