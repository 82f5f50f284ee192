-- Server packages the module calls: plan situation, stock movement, layout
-- usage date, national settings and the accounting inconsistencies.
-- Everything that writes runs in a transaction that is rolled back.

SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset

BEGIN;
INSERT INTO torel_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,
                                  data_inicio_producao, data_fim_producao) VALUES
  (-1, 1, 1, localtimestamp(0), NULL, NULL),
  (-2, 1, 1, localtimestamp(0), localtimestamp(0), NULL),
  (-3, 1, 1, localtimestamp(0), localtimestamp(0), localtimestamp(0));
DO $$
DECLARE
  c record;
BEGIN
  FOR c IN
    SELECT * FROM (VALUES (-1, 'Não Iniciada'), (-2, 'Iniciada'), (-3, 'Finalizada'), (-4, NULL)) AS t(plano, esperado)
  LOOP
    IF pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(c.plano) IS DISTINCT FROM c.esperado THEN
      RAISE EXCEPTION 'plan % is "%" instead of "%"', c.plano,
        pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(c.plano), c.esperado;
    END IF;
  END LOOP;
END
$$;
ROLLBACK;

-- The stock movement of a reprocessed lot entry, called as the label engine
-- calls it (untyped nulls included).
BEGIN;
SELECT pkg_conta_corrente_lote.incluir(1, null, null, null, null, null, 1, 1, '00000001007',
                                       date_trunc('day', localtimestamp(0)), 18.35, 1, 1, 'PRO',
                                       null, 'S', 0) AS incluido \gset
DO $$
DECLARE
  r record;
BEGIN
  SELECT count(*) AS n, min(c.numero_caixa) AS caixa, min(c.peso) AS peso, min(c.entrada_saida) AS es,
         min(c.id_lote_entrada_origem) AS origem, min(c.data_criacao) AS criacao,
         bool_and(c.id_conta_corrente_lote IS NOT NULL) AS com_id
    INTO r
    FROM torel_pcp.conta_corrente_lote c
   WHERE c.id_lote_entrada = 1;
  IF r.n <> 1 OR r.caixa <> '00000001007' OR r.peso <> 18.35 OR r.es <> 'S' OR r.origem <> 1
     OR r.criacao <> localtimestamp(0) OR NOT r.com_id THEN
    RAISE EXCEPTION 'stock movement written as %', r;
  END IF;
END
$$;
ROLLBACK;

BEGIN;
SELECT pkg_layout_exp.setar_data_utilizacao(2) AS marcado \gset
DO $$
BEGIN
  IF (SELECT data_utilizacao FROM torel_ven.layout_exp WHERE id_layout_exp = 2) IS DISTINCT FROM localtimestamp(0) THEN
    RAISE EXCEPTION 'the usage date of layout 2 was not set';
  END IF;
END
$$;
ROLLBACK;

-- Inconsistencies: published once however often grava_inconsistencia runs,
-- and gone from the pending list after zera_inconsistencia.
BEGIN;
INSERT INTO torel_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES
  (1, localtimestamp(0), 10, 'NF', 'T-PACOTES-1', 'Conta contábil não informada'),
  (1, localtimestamp(0), 11, 'NF', 'T-PACOTES-2', 'Centro de custo inativo');
SELECT pkg_inconsistencia_contabil.grava_inconsistencia() AS gravada \gset
SELECT pkg_inconsistencia_contabil.grava_inconsistencia() AS gravada \gset
DO $$
BEGIN
  IF (SELECT count(*) FROM torel_fis.inconsistencia_contabilizacao WHERE documento LIKE 'T-PACOTES-%') <> 2
     OR NOT EXISTS (SELECT 1 FROM torel_fis.inconsistencia_contabilizacao
                     WHERE documento = 'T-PACOTES-2' AND descricao_erro = 'Centro de custo inativo') THEN
    RAISE EXCEPTION 'pending inconsistencies were not published exactly once';
  END IF;
END
$$;
SELECT pkg_inconsistencia_contabil.zera_inconsistencia() AS zerada \gset
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM torel_fis.inconsistencia_contabil_pendente) THEN
    RAISE EXCEPTION 'zera_inconsistencia left pending rows';
  END IF;
END
$$;
ROLLBACK;

SELECT torel.set_nls_parameters() AS nls \gset
DO $$
BEGIN
  IF '01/02/2024'::timestamp(0) <> make_timestamp(2024, 2, 1, 0, 0, 0)
     OR current_setting('nls.numeric_characters') <> ',.' THEN
    RAISE EXCEPTION 'national settings not in force: DateStyle %, numeric characters %',
      current_setting('DateStyle'), current_setting('nls.numeric_characters', true);
  END IF;
END
$$;
