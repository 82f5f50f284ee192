-- The demonstration data holds together: the operator's conveyor lines, label
-- layouts whose queries and markers fit each other, and sequences that do
-- not run into the demo's ids.

SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset

DO $$
DECLARE
  v_linhas text;
BEGIN
  SELECT string_agg(format('%s:%s%s%s', l.id_linha_producao, nvl(l.utiliza_pre_etq_quantidade, 0),
                           nvl(l.pre_etiqueta_qtd_produtos, 0), nvl(l.pre_etiqueta_idalfanumerico, 0)),
                    ' ' ORDER BY l.descricao)
    INTO v_linhas
    FROM torel_pcp.linha_producao l
    JOIN torel_fis.empresa e ON e.codigo_empresa = l.codigo_empresa
    JOIN torel_pcp.usuario_linha_producao u ON u.id_linha_producao = l.id_linha_producao
   WHERE e.codigo_empresa IN (SELECT codigo_empresa FROM torel.empresas_permitidas)
     AND l.ativa = 1 AND l.utiliza_esteira_automatizada = 1 AND u.usuario = trim(user);
  IF v_linhas IS DISTINCT FROM '1:111 2:000' THEN
    RAISE EXCEPTION 'conveyor lines of the operator: % instead of line A (pieces, alphanumeric, quantity) and line B', v_linhas;
  END IF;
END
$$;

-- Each active layout's query yields one row for a demo pre-label; each ZPL
-- template sets UTF-8 (^CI28), carries a Code 128 bar code of the box and
-- names only columns of its query; each value field names one too.
DO $$
DECLARE
  l record;
  v_sql text;
  v_linhas bigint;
  v_colunas text[];
  v_modelo text;
  v_marca text;
BEGIN
  FOR l IN SELECT * FROM torel_ven.layout_exp WHERE ativo = 1 ORDER BY id_layout_exp LOOP
    v_sql := replace(replace(l.sql, ':NUMERO_CAIXA', quote_literal('8')), ':QUANTIDADE', '3');
    EXECUTE format('CREATE TEMP VIEW consulta_layout AS %s', v_sql);
    SELECT count(*) INTO v_linhas FROM consulta_layout;
    SELECT array_agg(upper(a.attname::text)) INTO v_colunas
      FROM pg_attribute a WHERE a.attrelid = 'consulta_layout'::regclass AND a.attnum > 0;
    DROP VIEW consulta_layout;
    IF v_linhas <> 1 THEN
      RAISE EXCEPTION 'layout % gives % rows', l.id_layout_exp, v_linhas;
    END IF;

    IF l.novo_layout = 1 THEN
      FOREACH v_modelo IN ARRAY ARRAY[l.layout_etiqueta, l.layout_etiqueta_300dpi, l.layout_etiqueta_600dpi] LOOP
        IF v_modelo IS NULL OR strpos(v_modelo, '^CI28') = 0 OR strpos(v_modelo, '^BC') = 0
           OR v_modelo !~ '\^XA.*\^XZ' THEN
          RAISE EXCEPTION 'a template of layout % lacks ^XA/^XZ, ^CI28 or ^BC', l.id_layout_exp;
        END IF;
        FOR v_marca IN SELECT m[1] FROM regexp_matches(v_modelo, '<<([^>]*)>>', 'g') AS m LOOP
          IF NOT v_marca = ANY (v_colunas) THEN
            RAISE EXCEPTION 'layout % marks <<%>>, which its query lacks', l.id_layout_exp, v_marca;
          END IF;
        END LOOP;
      END LOOP;
    ELSE
      FOR v_marca IN
        SELECT upper(c.conteudo)
          FROM torel_ven.layout_exp_campo c
          JOIN torel_ven.layout_exp_registro r ON r.id_layout_exp_registro = c.id_layout_exp_registro
         WHERE r.id_layout_exp = l.id_layout_exp AND c.tipo IN ('V', 'U')
      LOOP
        IF NOT v_marca = ANY (v_colunas) THEN
          RAISE EXCEPTION 'layout % has a field of column %, which its query lacks', l.id_layout_exp, v_marca;
        END IF;
      END LOOP;
    END IF;
  END LOOP;
END
$$;

-- The fixed-field layout's lines, as the label engine renders pre-label 8.
DO $$
DECLARE
  v_dados text := replace((SELECT sql FROM torel_ven.layout_exp WHERE id_layout_exp = 1),
                          ':NUMERO_CAIXA', quote_literal('8'));
  r record;
  v_emissao text := to_char((SELECT data_criacao FROM torel_pcp.pre_etiqueta WHERE id_pre_etiqueta = 8),
                            'DD/MM/YYYY HH24:MI');
BEGIN
  EXECUTE format($f$
    SELECT RPAD('PRE-ETIQUETA', 14) || RPAD("numero", 10) || RPAD("codigo_produto", 8) AS x1,
           TRIM("descricao") || ' - '
             || TRIM(TO_CHAR("peso_liquido", '9990D000', 'NLS_NUMERIC_CHARACTERS='',.''')) || ' KG' AS x2,
           'Emissão: ' || TO_CHAR("data_criacao", 'DD/MM/YYYY HH24:MI') || ' Família: ' || TRIM("familia") AS x3
      FROM (%s) dados$f$, v_dados)
    INTO r;
  IF trim(r.x1) <> 'PRE-ETIQUETA  8         1001'
     OR r.x2 <> 'Picanha Bovina Resfriada - 18,000 KG'
     OR r.x3 <> 'Emissão: ' || v_emissao || ' Família: Cortes Traseiros' THEN
    RAISE EXCEPTION 'fixed-field lines of pre-label 8: %', r;
  END IF;
END
$$;

DO $$
DECLARE
  c record;
  v_proximo bigint;
BEGIN
  FOR c IN
    SELECT * FROM (VALUES
      ('torel_pcp.sq_pre_etiqueta', (SELECT max(id_pre_etiqueta) FROM torel_pcp.pre_etiqueta)),
      ('torel_pcp.sq_lote_entrada', (SELECT max(id_lote_entrada) FROM torel_pcp.lote_entrada)),
      ('torel_pcp.sq_producao_automatica', (SELECT max(id_producao_automatica) FROM torel_pcp.producao_automatica)),
      ('torel_pcp.sq_produto_pecas', (SELECT max(id_produto_pecas) FROM torel_pcp.produto_pecas)),
      ('torel_pcp.sq_segunda_via', (SELECT max(id_segunda_via) FROM torel_pcp.segunda_via)),
      ('torel_pcp.sq_etiqueta_interna', (SELECT max(id_etiqueta_interna) FROM torel_pcp.etiqueta_interna))
    ) AS t(sequencia, maior_id)
  LOOP
    v_proximo := nextval(c.sequencia);
    IF v_proximo <= c.maior_id THEN
      RAISE EXCEPTION '% gives % while ids go up to %', c.sequencia, v_proximo, c.maior_id;
    END IF;
  END LOOP;
END
$$;
