-- Label layout usage and the accounting inconsistencies.

CREATE FUNCTION pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric)
  RETURNS void
  LANGUAGE sql
  SET search_path = pg_catalog
AS $$
  UPDATE torel_ven.layout_exp
     SET data_utilizacao = localtimestamp(0)
   WHERE id_layout_exp = p_id_layout_exp
$$;

-- Publishes the pending inconsistencies for the inconsistency list.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia()
  RETURNS void
  LANGUAGE plpgsql
  SET search_path = pg_catalog
AS $$
BEGIN
  INSERT INTO torel_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM torel_fis.inconsistencia_contabil_pendente p
   WHERE p.gravada = 0
   ORDER BY p.id_inconsistencia_contabil_pendente;
  UPDATE torel_fis.inconsistencia_contabil_pendente SET gravada = 1 WHERE gravada = 0;
END
$$;

-- Forgets the pending inconsistencies once they have been shown.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia()
  RETURNS void
  LANGUAGE sql
  SET search_path = pg_catalog
AS $$
  DELETE FROM torel_fis.inconsistencia_contabil_pendente
$$;
