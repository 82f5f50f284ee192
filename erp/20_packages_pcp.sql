-- Production packages: alphanumeric pre-label ids, the plan's situation, the
-- lot entries' stock movements and the record of cancelled prints.

-- p_sequencia in base 36 (0-9, A-Z), left-padded with zeros to p_tamanho
-- characters. A longer value keeps all its digits: cutting it would hand two
-- pre-labels the same id.
CREATE FUNCTION torel_pcp.sequence_alphanumerico(p_sequencia numeric, p_tamanho integer)
  RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT
  SET search_path = pg_catalog
AS $$
DECLARE
  v_digitos constant text := '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  v_resto   numeric := trunc(p_sequencia);
  v_texto   text := '';
BEGIN
  IF v_resto < 0 THEN
    RAISE EXCEPTION 'sequence_alphanumerico: valor negativo (%)', p_sequencia
      USING ERRCODE = '22003';
  END IF;
  LOOP
    v_texto := substr(v_digitos, (mod(v_resto, 36))::integer + 1, 1) || v_texto;
    v_resto := div(v_resto, 36);
    EXIT WHEN v_resto = 0;
  END LOOP;
  IF length(v_texto) < p_tamanho THEN
    v_texto := repeat('0', p_tamanho - length(v_texto)) || v_texto;
  END IF;
  RETURN v_texto;
END
$$;

-- Situation of a production plan as the production control sees it; null for
-- an unknown plan.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric)
  RETURNS text
  LANGUAGE sql STABLE
  SET search_path = pg_catalog
AS $$
  SELECT CASE
           WHEN t.data_fim_producao IS NOT NULL THEN 'Finalizada'
           WHEN t.data_inicio_producao IS NOT NULL THEN 'Iniciada'
           ELSE 'Não Iniciada'
         END
    FROM torel_pcp.tabela_pcp t
   WHERE t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- Records one stock movement of a lot entry.
CREATE FUNCTION pkg_conta_corrente_lote.incluir(
    p_id_lote_entrada         numeric,
    p_id_ordem_venda          numeric,
    p_id_item_ordem_venda     numeric,
    p_id_nota_fiscal          numeric,
    p_id_item_nota_fiscal     numeric,
    p_id_romaneio             numeric,
    p_sequencial_produto      numeric,
    p_codigo_almoxarifado     numeric,
    p_numero_caixa            text,
    p_data_producao           timestamp without time zone,
    p_peso                    numeric,
    p_id_lote_entrada_origem  numeric,
    p_tipo_movimento          numeric,
    p_especie_movimento       text,
    p_observacao              text,
    p_entrada_saida           text,
    p_estorno                 numeric)
  RETURNS void
  LANGUAGE plpgsql
  SET search_path = pg_catalog
AS $$
BEGIN
  INSERT INTO torel_pcp.conta_corrente_lote
         (id_conta_corrente_lote, id_lote_entrada, id_ordem_venda, id_item_ordem_venda,
          id_nota_fiscal, id_item_nota_fiscal, id_romaneio, sequencial_produto,
          codigo_almoxarifado, numero_caixa, data_producao, peso, id_lote_entrada_origem,
          tipo_movimento, especie_movimento, observacao, entrada_saida, estorno,
          usuario_criacao, data_criacao)
  VALUES (nextval('torel_pcp.sq_conta_corrente_lote'), p_id_lote_entrada, p_id_ordem_venda,
          p_id_item_ordem_venda, p_id_nota_fiscal, p_id_item_nota_fiscal, p_id_romaneio,
          p_sequencial_produto, p_codigo_almoxarifado, p_numero_caixa, p_data_producao,
          p_peso, p_id_lote_entrada_origem, p_tipo_movimento, p_especie_movimento,
          p_observacao, p_entrada_saida, p_estorno, session_user, localtimestamp(0));
END
$$;

-- The label engine deletes a lot entry whose label could not be printed inside
-- one transaction that first sets pkg_lote_entrada.v_cancelando_impressao to
-- '1' and pkg_lote_entrada.v_motivo_nao_impressao to the reason, both
-- transaction-locally. Such deletions leave a trace of the box and the reason.
CREATE FUNCTION torel_pcp.tg_lote_entrada_cancelamento()
  RETURNS trigger
  LANGUAGE plpgsql
  SET search_path = pg_catalog
AS $$
BEGIN
  IF nullif(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), '') = '1' THEN
    INSERT INTO torel_pcp.lote_entrada_cancelamento
           (id_lote_entrada, numero_caixa, motivo, usuario, data)
    VALUES (OLD.id_lote_entrada, OLD.numero_caixa,
            nullif(current_setting('pkg_lote_entrada.v_motivo_nao_impressao', true), ''),
            session_user, localtimestamp(0));
  END IF;
  RETURN OLD;
END
$$;

CREATE TRIGGER tg_lote_entrada_cancelamento
  AFTER DELETE ON torel_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION torel_pcp.tg_lote_entrada_cancelamento();
