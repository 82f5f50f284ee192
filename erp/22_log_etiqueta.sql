-- The stations' label log: one row for each label a station printed, failed
-- or refused, kept on the server so that it outlives a station that crashes
-- and can be read from any station. A row written with its pre-label (in the
-- same transaction) says PENDENTE until the label job records how it ended.
-- There are no foreign keys to the pre-label or the lot entry: a label that
-- failed takes its pre-label away, and its log row must stay.

CREATE SEQUENCE torel_pcp.sq_log_etiqueta;

-- Reasons for printing a second copy of a label.
CREATE TABLE torel_pcp.motivo_segunda_via (
  id_motivo_segunda_via  numeric(18) NOT NULL,
  descricao              varchar(100) NOT NULL,
  ativo                  numeric(1) NOT NULL DEFAULT 1,
  CONSTRAINT pk_motivo_segunda_via PRIMARY KEY (id_motivo_segunda_via)
);

INSERT INTO torel_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
  (1, 'Etiqueta danificada'),
  (2, 'Etiqueta ilegível'),
  (3, 'Etiqueta perdida'),
  (4, 'Caixa reembalada');

CREATE TABLE torel_pcp.log_etiqueta (
  id_log_etiqueta        numeric(18) NOT NULL DEFAULT nextval('torel_pcp.sq_log_etiqueta'),
  data                   timestamp(3) NOT NULL DEFAULT localtimestamp(3),
  data_desfecho          timestamp(3),
  estacao                varchar(60),
  usuario                varchar(63) NOT NULL DEFAULT session_user,
  id_linha_producao      numeric(18),
  sequencial_produto     numeric(18),
  id_pre_etiqueta        numeric(18),
  numero_caixa           varchar(40),
  id_lote_entrada        numeric(18),
  id_layout_exp          numeric(18),
  -- The record's piece count (a quantity label's count, a pre-label's
  -- pieces): what a print-only label is printed with again.
  pecas                  numeric(10),
  porta                  varchar(260),
  resultado              varchar(20) NOT NULL DEFAULT 'PENDENTE',
  causa                  text,
  -- SHA-256 of the bytes sent to the port, in hexadecimal; null when none were.
  hash_bytes             varchar(64),
  -- A reprint: the entry it repeats and the reason given.
  id_log_original        numeric(18),
  id_motivo_segunda_via  numeric(18),
  CONSTRAINT pk_log_etiqueta PRIMARY KEY (id_log_etiqueta),
  CONSTRAINT ck_log_etiqueta_resultado CHECK (resultado IN (
      'PENDENTE', 'IMPRESSA', 'SEM_IMPRESSAO', 'RECUSADA', 'RECUSADA_PREVIA', 'FALHA_NUMERACAO',
      'FALHA_REGISTRO', 'FALHA_RENDERIZACAO', 'FALHA_SAIDA', 'CANCELADA')),
  CONSTRAINT fk_log_etiqueta_original FOREIGN KEY (id_log_original)
      REFERENCES torel_pcp.log_etiqueta (id_log_etiqueta),
  CONSTRAINT fk_log_etiqueta_motivo FOREIGN KEY (id_motivo_segunda_via)
      REFERENCES torel_pcp.motivo_segunda_via (id_motivo_segunda_via),
  CONSTRAINT ck_log_etiqueta_reimpressao CHECK (id_log_original IS NULL OR id_motivo_segunda_via IS NOT NULL)
);
CREATE INDEX ix_log_etiqueta_data ON torel_pcp.log_etiqueta (data);
CREATE INDEX ix_log_etiqueta_estacao_data ON torel_pcp.log_etiqueta (estacao, data);
CREATE INDEX ix_log_etiqueta_pre_etiqueta ON torel_pcp.log_etiqueta (id_pre_etiqueta);
CREATE INDEX ix_log_etiqueta_caixa ON torel_pcp.log_etiqueta (numero_caixa);
CREATE INDEX ix_log_etiqueta_original ON torel_pcp.log_etiqueta (id_log_original);

-- Who may reprint a label: 1 allows; 0, null or no row refuses.
ALTER TABLE torel.permissao_usuario ADD COLUMN reimprime_etiqueta numeric(1);

CREATE FUNCTION pkg_torel.get_reimprime_etiqueta()
  RETURNS numeric
  LANGUAGE sql STABLE
  SET search_path = pg_catalog
AS $$
  SELECT p.reimprime_etiqueta FROM torel.permissao_usuario p WHERE p.usuario = session_user::text
$$;

-- An entry names the user who wrote it, and a reprint is logged only for a
-- user allowed to reprint: the station's window asks first, and the server
-- holds to both whatever a client sends. The ERP's administrators (the
-- superusers that load and maintain it) write as they need to.
CREATE FUNCTION torel_pcp.log_etiqueta_confere_autor()
  RETURNS trigger
  LANGUAGE plpgsql
  SET search_path = pg_catalog
AS $$
BEGIN
  IF (SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user) THEN
    RETURN NEW;
  END IF;
  NEW.usuario := session_user;
  IF NEW.id_log_original IS NOT NULL AND coalesce(pkg_torel.get_reimprime_etiqueta(), 0) <> 1 THEN
    RAISE EXCEPTION 'O usuário % não tem permissão para reimprimir etiquetas', session_user
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER tg_log_etiqueta_autor
  BEFORE INSERT ON torel_pcp.log_etiqueta
  FOR EACH ROW EXECUTE FUNCTION torel_pcp.log_etiqueta_confere_autor();
