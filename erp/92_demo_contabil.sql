-- The on-line accounting's inconsistencies, kept per session, and demonstration
-- findings for the accounting path of the error translation.
--
-- On the ERP's server the inconsistencies of a failed posting are the private
-- rows of the session that posted: the module lists them and then deletes the
-- whole table. Here both tables are shared by every session, so each row
-- carries its session and each session sees, publishes and deletes only its
-- own, as with torel.torel_session_dados.
ALTER TABLE torel_fis.inconsistencia_contabil_pendente
  ADD COLUMN sessao text NOT NULL DEFAULT torel.sessao_atual();
ALTER TABLE torel_fis.inconsistencia_contabilizacao
  ADD COLUMN sessao text NOT NULL DEFAULT torel.sessao_atual();
CREATE INDEX ix_inconsistencia_contabil_pendente_sessao
  ON torel_fis.inconsistencia_contabil_pendente (sessao);
CREATE INDEX ix_inconsistencia_contabilizacao_sessao
  ON torel_fis.inconsistencia_contabilizacao (sessao);
CREATE POLICY pl_sessao_propria ON torel_fis.inconsistencia_contabil_pendente AS RESTRICTIVE FOR ALL TO PUBLIC
  USING (sessao = (SELECT torel.sessao_atual()))
  WITH CHECK (sessao = (SELECT torel.sessao_atual()));
CREATE POLICY pl_sessao_propria ON torel_fis.inconsistencia_contabilizacao AS RESTRICTIVE FOR ALL TO PUBLIC
  USING (sessao = (SELECT torel.sessao_atual()))
  WITH CHECK (sessao = (SELECT torel.sessao_atual()));

-- Findings of the on-line accounting for company 1, as it would leave them
-- pending for a failed posting. A session makes them its own pending findings
-- with
--   INSERT INTO torel_fis.inconsistencia_contabil_pendente
--          (codigo_empresa, data, chave, especie, documento, descricao_erro)
--   SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
--     FROM torel_fis.inconsistencia_contabil_demo;
-- after which an error carrying CTB_ONLINE lists them (by date, then kind:
-- 000130/1, LOTE 00004711, 000123/1); without them the list stays empty and
-- nothing is shown. The last description is longer than the 250 characters
-- the list shows: the report prints it in full.
CREATE TABLE torel_fis.inconsistencia_contabil_demo (
  codigo_empresa  numeric(18),
  data            timestamp(0),
  chave           numeric(18),
  especie         varchar(30),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
ALTER TABLE torel_fis.inconsistencia_contabil_demo ENABLE ROW LEVEL SECURITY;
CREATE POLICY pl_papel_torel_user ON torel_fis.inconsistencia_contabil_demo FOR SELECT TO PUBLIC
  USING ((SELECT torel.papel_habilitado()));
GRANT SELECT ON torel_fis.inconsistencia_contabil_demo TO operador;

INSERT INTO torel_fis.inconsistencia_contabil_demo (codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES
  (1, date_trunc('day', localtimestamp(0)) + interval '8 hours 15 minutes', 4711, 'NF', '000123/1',
   'Conta contábil não informada para o produto 1001 (Picanha Bovina) na operação 5.101.'),
  (1, date_trunc('day', localtimestamp(0)) + interval '8 hours 15 minutes', 4711, 'ESTOQUE', 'LOTE 00004711',
   'Centro de custo 3.01.002 inativo.'),
  (1, date_trunc('day', localtimestamp(0)) - interval '1 day', 4720, 'NF', '000130/1',
   'Lançamento sem contrapartida: a nota fiscal 000130/1 de devolução de venda não tem conta de '
   || 'contrapartida cadastrada para o cliente, nem conta padrão na operação fiscal 1.202, nem no '
   || 'grupo contábil do produto 9001 (Traseiro Bovino); cadastre uma delas e reprocesse a '
   || 'contabilização do documento. Lote de contabilização 88/2026, usuário OPERADOR, estação '
   || 'de pesagem da desossa. Fim da descrição.');
