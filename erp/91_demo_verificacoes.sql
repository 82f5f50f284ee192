-- Demonstration data for the label engine's production checks: a deboning
-- line and a slaughter line of company 1 with plans on which each check both
-- passes and refuses. Neither line has a conveyor nor belongs to the
-- operator's lines, so the pre-label windows never show them.
--
--   traceability  plan 11 item 21 (product 1001, 20 pieces per animal): 3
--                 animals deboned, 40 pieces out -> 20 pieces left; plan 13
--                 items 26 (sales order, 2 pieces per animal) and 27 (none,
--                 1 piece per animal) on the slaughter line: 2 carcasses each
--                 -> 4 and 2 pieces left
--   order item    plan 11 items 22 paused, 23 concluded, 24 produced by hand
--   plan          11 started, 12 not started
--   yield         product 9013 (family 3) has no raw material
--   language      product 1001 has Spanish and English, 9013 Portuguese only
--   return        product 9001 on plan 11: 300 kg deboned, 50 kg returned
--                 -> 250 kg can return
--   reception     traced item 2 (product 9001): 1000 kg received, 600 kg
--                 produced -> 400 kg left; item 3 is ignored
--   future stock  company 1 allows production dated up to 30 days ahead
--                 (demo data)
--
-- psql variable estacao: the work station's name in upper case.

\if :{?estacao}
\else
  \set estacao 'ESTACAO'
\endif
\set hoje 'date_trunc(''day'', localtimestamp(0))'
\set ontem '(date_trunc(''day'', localtimestamp(0)) - interval ''1 day'')'

INSERT INTO torel_mat.material (codigo_material, descricao, codigo_almoxarifado, codigo_unidade_medida) VALUES
  (301, 'Fígado Bovino', 1, 'KG');

INSERT INTO torel_pcp.familia (id_familia, codigo_familia, descricao, codigo_empresa) VALUES
  (3, 30, 'Miúdos', 1);
INSERT INTO torel_pcp.grupo (id_grupo, id_familia, codigo_grupo, descricao) VALUES
  (4, 3, 301, 'Miúdos');

INSERT INTO torel_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa, peso_liquido,
                               codigo_material, id_grupo, codigo_almoxarifado, codigo_unidade_medida, tipo_peca) VALUES
  (13, '9013', 'Fígado Bovino Congelado', 1, 10, 301, 4, 1, 'KG', 'FIG');
INSERT INTO torel_ven.produto_pcp (id_produto_pcp, sequencial_produto, id_idioma, descricao) VALUES
  (13, 13, 1, 'Fígado Bovino Congelado');

-- Line F deboning, line G slaughter (origin "T") without a factory code.
INSERT INTO torel_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, codigo_fabrica, tipo_processo,
                                      origem_processo, codigo_almoxarifado_producao, utiliza_esteira_automatizada,
                                      informar_qtde_pecas, ativa) VALUES
  (6, 1, 'Linha F - Desossa Cortes Especiais', '31', 'D', 'D', 1, 0, 0, 1),
  (7, 1, 'Linha G - Abate', NULL, 'M', 'T', 1, 0, 0, 1);

INSERT INTO torel_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, id_familia, data_programacao,
                                  data_inicio_producao, data_fim_producao, observacao) VALUES
  (11, 1, 6, 1, :hoje, :hoje + interval '5 hours', NULL, 'Cortes especiais - verificações'),
  (12, 1, 6, 1, :hoje, NULL, NULL, 'Cortes especiais - não iniciada'),
  (13, 1, 7, 1, :ontem, :ontem + interval '5 hours', NULL, 'Abate de ontem - verificações');

INSERT INTO torel_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda,
                                       quantidade_produzir, tipo_unidade_medida, tolerancia, situacao,
                                       quantidade_produzida, fator_rastreabilidade_desossa) VALUES
  (21, 11, 1, NULL, 100, 'C', 10, 'A', 0, 20),
  (22, 11, 2, NULL, 500, 'P', 10, 'P', 0, 20),
  (23, 11, 3, NULL, 200, 'P', 10, 'C', 0, 20),
  (24, 11, 4, NULL, 300, 'P', 10, 'A', 5, 20),
  (25, 11, 5, NULL, 300, 'P', 10, 'A', 0, 20),
  (28, 11, 11, NULL, 1000, 'P', 0, 'A', 0, 1),
  (29, 11, 13, NULL, 100, 'P', 0, 'A', 0, 1),
  (30, 12, 1, NULL, 100, 'C', 10, 'A', 0, 20),
  (31, 12, 11, NULL, 2000, 'P', 0, 'A', 0, 1),
  (26, 13, 1, 1, 10, 'C', 0, 'A', 0, 2),
  (27, 13, 2, NULL, 10, 'C', 0, 'A', 0, 1);

INSERT INTO torel_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_producao) VALUES
  (11, 11, :hoje), (12, 12, :hoje);

-- Three animals' hindquarters deboned on plan 11 (300 kg of raw material
-- whose pieces may return to stock), 50 kg of them returned already.
INSERT INTO torel_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, data_pesagem) VALUES
  (11, 11, 11, 100, :hoje + interval '5 hours'),
  (12, 11, 11, 110, :hoje + interval '5 hours'),
  (13, 11, 11, 90, :hoje + interval '5 hours');
INSERT INTO torel_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, peso_retorno, data) VALUES
  (11, 11, 50, :hoje + interval '6 hours');

-- Boxes of plan 11: 24 pieces of product 1001, 10 of its group's product
-- 1002 (half an animal at 20 pieces each) and 6 of product 1005, which is
-- made of group 1: 60 - 24 - 10 - 6 = 20 pieces of 1001 left.
INSERT INTO torel_pcp.lote_entrada (numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
                                    especie_movimento, id_parametro_lote, data_validade, quantidade, producao,
                                    id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal,
                                    codigo_almoxarifado) VALUES
  ('VER-0001', :hoje, 1, 18.2, 1, 'PRO', 1, :hoje + interval '90 days', 12, 1, 11, 21, 6, :'estacao', 1),
  ('VER-0002', :hoje, 1, 18.4, 1, 'PRO', 1, :hoje + interval '90 days', 12, 1, 11, 21, 6, :'estacao', 1),
  ('VER-0003', :hoje, 2, 20.1, 1, 'PRO', 1, :hoje + interval '90 days', 10, 1, 11, 22, 6, :'estacao', 1),
  ('VER-0004', :hoje, 5, 24.0, 1, 'PRO', 1, :hoje + interval '90 days', 6, 1, 11, 25, 6, :'estacao', 1);

-- A traced reception of hindquarters: two boxes received (1000 kg), 600 kg
-- produced from them on plan 12, and a returned box that does not count.
-- Item 3 is ignored by production.
INSERT INTO torel_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, tipo_certificado, certificado_sanitario) VALUES
  (2, 1, :ontem, 'GTA', 'CSN-000456');
INSERT INTO torel_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, ignorar_recepcao,
                                               sif, tipo, documento, data_producao, data_validade, lote) VALUES
  (2, 2, 11, 0, '1234', 'NF', '4587', :ontem, :ontem + interval '10 days', 'L002'),
  (3, 2, 11, 1, '1234', 'NF', '4587', :ontem, :ontem + interval '10 days', 'L003');
INSERT INTO torel_pcp.lote_entrada (numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
                                    especie_movimento, quantidade, id_tabela_pcp, id_item_tabela_pcp,
                                    id_rastreio_origem, id_item_recepcao_produto, id_item_lote_devolucao,
                                    nome_terminal, codigo_almoxarifado) VALUES
  ('REC-0001', :ontem, 11, 500, 1, 'REC', 1, NULL, NULL, 2, 1, NULL, :'estacao', 1),
  ('REC-0002', :ontem, 11, 500, 1, 'REC', 1, NULL, NULL, 2, 2, NULL, :'estacao', 1),
  ('VER-0005', :hoje, 11, 350, 1, 'PRO', 1, 12, 31, 2, NULL, NULL, :'estacao', 1),
  ('VER-0006', :hoje, 11, 250, 1, 'PRO', 1, 12, 31, 2, NULL, NULL, :'estacao', 1),
  ('VER-0007', :hoje, 11, 80, 1, 'DEV', 1, 12, 31, 2, NULL, 1, :'estacao', 1),
  ('REC-0003', :ontem, 11, 700, 1, 'REC', 1, NULL, NULL, 3, 3, NULL, :'estacao', 1);
