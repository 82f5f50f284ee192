-- The label log is a record: an operator writes entries under their own
-- name and then only how each ended, never removes one, and logs a reprint
-- only with the permission to reprint, whatever the client sends.

\connect - :superuser
BEGIN;
CREATE ROLE t_log_sem_permissao IN ROLE operador;
INSERT INTO torel.permissao_usuario (usuario, no_insert, no_update, no_delete, reimprime_etiqueta)
VALUES ('t_log_sem_permissao', 0, 0, 0, 0);
SET SESSION AUTHORIZATION operador;
SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset

DO $$
DECLARE
  v_id numeric;
  v_copia numeric;
  v_falhou boolean;
BEGIN
  INSERT INTO torel_pcp.log_etiqueta (estacao, porta, usuario) VALUES ('T-LOG', 'LPT1', 'outro')
  RETURNING id_log_etiqueta INTO v_id;
  IF (SELECT usuario FROM torel_pcp.log_etiqueta WHERE id_log_etiqueta = v_id) <> 'operador' THEN
    RAISE EXCEPTION 'an entry names another user than its writer';
  END IF;
  UPDATE torel_pcp.log_etiqueta SET resultado = 'IMPRESSA', data_desfecho = localtimestamp
   WHERE id_log_etiqueta = v_id;
  -- The demo operator may reprint.
  INSERT INTO torel_pcp.log_etiqueta (estacao, id_log_original, id_motivo_segunda_via)
  VALUES ('T-LOG', v_id, 1) RETURNING id_log_etiqueta INTO v_copia;

  v_falhou := false;
  BEGIN
    UPDATE torel_pcp.log_etiqueta SET estacao = 'OUTRA' WHERE id_log_etiqueta = v_id;
  EXCEPTION WHEN insufficient_privilege THEN v_falhou := true;
  END;
  IF NOT v_falhou THEN RAISE EXCEPTION 'an entry''s station was rewritten'; END IF;

  v_falhou := false;
  BEGIN
    DELETE FROM torel_pcp.log_etiqueta WHERE id_log_etiqueta = v_copia;
  EXCEPTION WHEN insufficient_privilege THEN v_falhou := true;
  END;
  IF NOT v_falhou THEN RAISE EXCEPTION 'an entry was removed'; END IF;

END
$$;

-- Without the permission: an entry of its own, but no reprint.
SET SESSION AUTHORIZATION t_log_sem_permissao;
SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset
DO $$
DECLARE
  v_id numeric;
  v_falhou boolean := false;
BEGIN
  INSERT INTO torel_pcp.log_etiqueta (estacao) VALUES ('T-LOG') RETURNING id_log_etiqueta INTO v_id;
  BEGIN
    INSERT INTO torel_pcp.log_etiqueta (estacao, id_log_original, id_motivo_segunda_via)
    VALUES ('T-LOG', v_id, 1);
  EXCEPTION WHEN insufficient_privilege THEN v_falhou := true;
  END;
  IF NOT v_falhou THEN RAISE EXCEPTION 'a reprint was logged without the permission'; END IF;
END
$$;
ROLLBACK;
