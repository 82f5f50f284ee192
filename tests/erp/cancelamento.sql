-- Deleting a lot entry while pkg_lote_entrada.v_cancelando_impressao is '1'
-- logs the box and pkg_lote_entrada.v_motivo_nao_impressao; both settings are
-- transaction-local and gone once the transaction ends.

SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset

INSERT INTO torel_pcp.lote_entrada (numero_caixa, sequencial_produto, peso)
VALUES ('T-CANC-A', 1, 18.5) RETURNING id_lote_entrada AS lote_a \gset
INSERT INTO torel_pcp.lote_entrada (numero_caixa, sequencial_produto, peso)
VALUES ('T-CANC-B', 1, 18.5) RETURNING id_lote_entrada AS lote_b \gset
INSERT INTO torel_pcp.lote_entrada (numero_caixa, sequencial_produto, peso)
VALUES ('T-CANC-C', 1, 18.5) RETURNING id_lote_entrada AS lote_c \gset
INSERT INTO torel_pcp.lote_entrada (numero_caixa, sequencial_produto, peso)
VALUES ('T-CANC-D', 1, 18.5) RETURNING id_lote_entrada AS lote_d \gset
CREATE TEMP TABLE lotes AS
  SELECT :lote_a::numeric AS a, :lote_b::numeric AS b, :lote_c::numeric AS c, :lote_d::numeric AS d;

-- A cancellation as the label engine makes it.
BEGIN;
SELECT set_config('pkg_lote_entrada.v_cancelando_impressao', '1', true),
       set_config('pkg_lote_entrada.v_motivo_nao_impressao', '04-Falha na impressão', true) \gset
DELETE FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :lote_a;
COMMIT;

DO $$
DECLARE
  r record;
BEGIN
  SELECT count(*) AS n, min(c.numero_caixa) AS caixa, min(c.motivo) AS motivo,
         min(c.usuario) AS usuario, min(c.data) AS data
    INTO r
    FROM torel_pcp.lote_entrada_cancelamento c, lotes
   WHERE c.id_lote_entrada = lotes.a;
  IF r.n <> 1 OR r.caixa <> 'T-CANC-A' OR r.motivo <> '04-Falha na impressão'
     OR r.usuario <> 'operador' OR r.data IS NULL OR r.data > localtimestamp(0) THEN
    RAISE EXCEPTION 'cancellation log of lot A: %', r;
  END IF;
  IF coalesce(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), '') <> ''
     OR coalesce(current_setting('pkg_lote_entrada.v_motivo_nao_impressao', true), '') <> '' THEN
    RAISE EXCEPTION 'the cancellation settings outlived their transaction';
  END IF;
END
$$;

-- An ordinary deletion afterwards, a flag of '0' and a cancellation rolled
-- back log nothing.
DELETE FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :lote_b;

BEGIN;
SELECT set_config('pkg_lote_entrada.v_cancelando_impressao', '0', true),
       set_config('pkg_lote_entrada.v_motivo_nao_impressao', 'não é cancelamento', true) \gset
DELETE FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :lote_c;
COMMIT;

BEGIN;
SELECT set_config('pkg_lote_entrada.v_cancelando_impressao', '1', true),
       set_config('pkg_lote_entrada.v_motivo_nao_impressao', '03-desfeito', true) \gset
DELETE FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :lote_d;
ROLLBACK;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM torel_pcp.lote_entrada_cancelamento c, lotes
              WHERE c.id_lote_entrada IN (lotes.b, lotes.c, lotes.d)) THEN
    RAISE EXCEPTION 'a deletion that was no cancellation was logged';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM torel_pcp.lote_entrada l, lotes WHERE l.id_lote_entrada = lotes.d) THEN
    RAISE EXCEPTION 'the rolled back deletion removed lot D';
  END IF;
END
$$;

DELETE FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :lote_d;
DELETE FROM torel_pcp.lote_entrada_cancelamento WHERE id_lote_entrada = :lote_a;
