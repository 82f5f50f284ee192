-- Demonstration data: two companies, production lines of the operator with an
-- automated conveyor, products in two families, today's production plans,
-- pre-labels of yesterday and today (some consumed), label layouts and the
-- work station's scale parameters. Dates are relative to the load day.
--
-- psql variable estacao: the work station's name in upper case.

\if :{?estacao}
\else
  \set estacao 'ESTACAO'
\endif
\set hoje 'date_trunc(''day'', localtimestamp(0))'
\set ontem '(date_trunc(''day'', localtimestamp(0)) - interval ''1 day'')'

INSERT INTO torel_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif, logotipo) VALUES
  (1, 'Frigorífico Modelo Ltda', 'Frigorífico Modelo', '12.345.678/0001-90', '1234',
   decode('iVBORw0KGgoAAAANSUhEUgAAABgAAAAYCAIAAABvFaqvAAAARElEQVR42mP4TyXAMIgN6paSgqATRkYQRIwIToNIMgXIxm4QqaZgN4gMU/AZRGpIYTeIjPAejbXRWBuNtQGLtWFX+AMAjnUn//NdTK8AAAAASUVORK5CYII=', 'base64')),
  (2, 'Frigorífico Modelo Filial Sul Ltda', 'Modelo Sul', '12.345.678/0002-71', '5678', NULL);

INSERT INTO torel.usuario_empresa (usuario, codigo_empresa) VALUES ('operador', 1), ('operador', 2);
INSERT INTO torel.permissao_usuario (usuario, no_insert, no_update, no_delete, reimprime_etiqueta) VALUES ('operador', 0, 0, 0, 1);

INSERT INTO torel_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
  (1, 1, 'Câmara de Estocagem'),
  (2, 1, 'Expedição'),
  (3, 2, 'Câmara Filial Sul');

INSERT INTO torel_mat.material (codigo_material, descricao, codigo_almoxarifado, codigo_unidade_medida) VALUES
  (101, 'Picanha Bovina', 1, 'KG'), (102, 'Alcatra Bovina', 1, 'KG'),
  (103, 'Maminha Bovina', 1, 'KG'), (104, 'Contra Filé Bovino', 1, 'KG'),
  (105, 'Coxão Mole Bovino', 1, 'KG'), (106, 'Acém Bovino', 1, 'KG'),
  (107, 'Paleta Bovina', 1, 'KG'), (108, 'Peito Bovino', 1, 'KG'),
  (109, 'Músculo Dianteiro', 1, 'KG'), (110, 'Cupim Bovino', 1, 'KG'),
  (201, 'Traseiro Bovino', 1, 'KG'), (202, 'Dianteiro Bovino', 1, 'KG');

INSERT INTO torel_mat.parametro_materiais (codigo_empresa, dias_futuros_estoque) VALUES (1, 30), (2, 15);

INSERT INTO torel_pcp.familia (id_familia, codigo_familia, descricao, codigo_empresa) VALUES
  (1, 10, 'Cortes Traseiros', 1),
  (2, 20, 'Cortes Dianteiros', 1);

INSERT INTO torel_pcp.grupo (id_grupo, id_familia, codigo_grupo, descricao) VALUES
  (1, 1, 101, 'Traseiro Especial'),
  (2, 1, 102, 'Traseiro Comum'),
  (3, 2, 201, 'Dianteiro');

INSERT INTO torel_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa, peso_liquido,
                               codigo_material, id_grupo, codigo_almoxarifado, codigo_unidade_medida, tipo_peca) VALUES
  (1, '1001', 'Picanha Bovina Resfriada', 1, 18, 101, 1, 1, 'KG', 'PIC'),
  (2, '1002', 'Alcatra Bovina Resfriada', 1, 20, 102, 1, 1, 'KG', 'ALC'),
  (3, '1003', 'Maminha Bovina Resfriada', 1, 15, 103, 1, 1, 'KG', 'MAM'),
  (4, '1004', 'Contra Filé Bovino Resfriado', 1, 22, 104, 2, 1, 'KG', 'CFI'),
  (5, '1005', 'Coxão Mole Bovino Resfriado', 1, 25, 105, 2, 1, 'KG', 'CXM'),
  (6, '2001', 'Acém Bovino Resfriado', 1, 25, 106, 3, 1, 'KG', 'ACE'),
  (7, '2002', 'Paleta Bovina Resfriada', 1, 24, 107, 3, 1, 'KG', 'PAL'),
  (8, '2003', 'Peito Bovino Resfriado', 1, 20, 108, 3, 1, 'KG', 'PEI'),
  (9, '2004', 'Músculo Dianteiro Resfriado', 1, 18, 109, 3, 1, 'KG', 'MUS'),
  (10, '2005', 'Cupim Bovino Resfriado', 1, 16, 110, 3, 1, 'KG', 'CUP'),
  (11, '9001', 'Traseiro Bovino (Matéria-Prima)', 1, NULL, 201, 1, 1, 'KG', 'TR'),
  (12, '9002', 'Dianteiro Bovino (Matéria-Prima)', 1, NULL, 202, 3, 1, 'KG', 'DI');

INSERT INTO torel_ven.produto_pcp (id_produto_pcp, sequencial_produto, id_idioma, descricao)
SELECT p.sequencial_produto, p.sequencial_produto, 1, p.descricao
  FROM torel_ven.produto p;
INSERT INTO torel_ven.produto_pcp (id_produto_pcp, sequencial_produto, id_idioma, descricao) VALUES
  (101, 1, 2, 'Picaña Bovina Refrigerada'),
  (102, 2, 2, 'Cuadril Bovino Refrigerado'),
  (201, 1, 3, 'Chilled Beef Rump Cap');

INSERT INTO torel_pcp.familia_materia_prima (id_familia_materia_prima, id_familia, codigo_material) VALUES
  (1, 1, 201), (2, 2, 202);
INSERT INTO torel_pcp.grupo_materia_prima (id_grupo_materia_prima, id_grupo, sequencial_produto) VALUES
  (1, 1, 11), (2, 2, 11), (3, 3, 12);
INSERT INTO torel_pcp.familia_composicao_produto (id_familia_composicao_produto, sequencial_produto, id_grupo) VALUES
  (1, 5, 1);

-- Layouts: 1 fixed-field text, 2 ZPL product pre-label, 3 ZPL quantity
-- pre-label, 4 an inactive one. Each reads the pre-label whose id is the box
-- number the label job passes; the ZPL markers name the query's columns as
-- they come back for unquoted aliases, in upper case.
INSERT INTO torel_ven.layout_exp (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, ativo, novo_layout, sql) VALUES
  (1, 'Pré-etiqueta texto (campos fixos)', 'PRE', 'TXT', 'E', 1, 1, 0,
$sql$select cast(pe.id_pre_etiqueta as varchar(20)) as numero,
       pr.codigo_produto,
       pr.descricao,
       pr.peso_liquido,
       pe.data_criacao,
       f.descricao as familia
  from torel_pcp.pre_etiqueta pe
  join torel_ven.produto pr on pr.sequencial_produto = pe.sequencial_produto
  left join torel_pcp.familia f on f.id_familia = pe.id_familia_rendimento
 where pe.id_pre_etiqueta = to_number(:NUMERO_CAIXA)$sql$),
  (4, 'Pré-etiqueta texto (desativado)', 'PRE', 'TXT', 'E', 1, 0, 0,
$sql$select cast(pe.id_pre_etiqueta as varchar(20)) as numero
  from torel_pcp.pre_etiqueta pe
 where pe.id_pre_etiqueta = to_number(:NUMERO_CAIXA)$sql$);

INSERT INTO torel_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo, descricao) VALUES
  (1, 1, 1, 1, 'Identificação'),
  (2, 1, 2, 0, 'Produto'),
  (3, 1, 3, 0, 'Emissão'),
  (4, 4, 1, 0, 'Identificação');

INSERT INTO torel_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,
                                        tamanho, conteudo, nome, elimina_espaco_vazio) VALUES
  (1, 1, 1, 'C', NULL, 14, 'PRE-ETIQUETA', 'Título', 0),
  (2, 1, 2, 'V', NULL, 10, 'NUMERO', 'Número', 0),
  (3, 1, 3, 'V', NULL, 8, 'CODIGO_PRODUTO', 'Produto', 0),
  (4, 2, 1, 'V', NULL, 40, 'DESCRICAO', 'Descrição', 1),
  (5, 2, 2, 'C', NULL, NULL, ' - ', 'Separador', 0),
  (6, 2, 3, 'V', '9990D000', NULL, 'PESO_LIQUIDO', 'Peso médio', 1),
  (7, 2, 4, 'C', NULL, NULL, ' KG', 'Unidade', 0),
  (8, 3, 1, 'C', NULL, NULL, 'Emissão: ', 'Rótulo emissão', 0),
  (9, 3, 2, 'V', 'DD/MM/YYYY HH24:MI', NULL, 'DATA_CRIACAO', 'Emissão', 0),
  (10, 3, 3, 'C', NULL, NULL, ' Família: ', 'Rótulo família', 0),
  (11, 3, 4, 'V', NULL, NULL, 'FAMILIA', 'Família', 1),
  (12, 4, 1, 'V', NULL, NULL, 'NUMERO', 'Número', 0);

INSERT INTO torel_ven.layout_exp (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, ativo, novo_layout,
                                  sql, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES
  (2, 'Pré-etiqueta produto ZPL', 'PRE', 'ZPL', 'E', 1, 1, 1,
$sql$select cast(pe.id_pre_etiqueta as varchar(20)) as numero_caixa,
       coalesce(pe.id_alfa, '') as id_alfa,
       pr.codigo_produto,
       pr.descricao as descricao_produto,
       coalesce(f.descricao, '') as familia,
       l.descricao as linha,
       coalesce(cast(pe.pecas as varchar(10)), '') as pecas,
       to_char(pe.data_criacao, 'DD/MM/YYYY HH24:MI') as data_criacao
  from torel_pcp.pre_etiqueta pe
  join torel_ven.produto pr on pr.sequencial_produto = pe.sequencial_produto
  join torel_pcp.linha_producao l on l.id_linha_producao = pe.id_linha_producao
  left join torel_pcp.familia f on f.id_familia = pe.id_familia_rendimento
 where pe.id_pre_etiqueta = to_number(:NUMERO_CAIXA)$sql$,
$zpl$^XA
^CI28
^PW812
^LL609
^LH0,0
^FO30,30^A0N,45,45^FD<<DESCRICAO_PRODUTO>>^FS
^FO30,90^A0N,30,30^FDProduto: <<CODIGO_PRODUTO>>^FS
^FO420,90^A0N,30,30^FDFamília: <<FAMILIA>>^FS
^FO30,135^A0N,30,30^FDLinha: <<LINHA>>^FS
^FO30,180^A0N,30,30^FDPeças: <<PECAS>>^FS
^FO420,180^A0N,30,30^FDEmissão: <<DATA_CRIACAO>>^FS
^FO30,230^A0N,40,40^FDPré-etiqueta Nº <<NUMERO_CAIXA>>^FS
^FO560,230^A0N,40,40^FD<<ID_ALFA>>^FS
^FO30,290^BY3^BCN,160,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^PW1218
^LL914
^LH0,0
^FO45,45^A0N,68,68^FD<<DESCRICAO_PRODUTO>>^FS
^FO45,135^A0N,45,45^FDProduto: <<CODIGO_PRODUTO>>^FS
^FO630,135^A0N,45,45^FDFamília: <<FAMILIA>>^FS
^FO45,203^A0N,45,45^FDLinha: <<LINHA>>^FS
^FO45,270^A0N,45,45^FDPeças: <<PECAS>>^FS
^FO630,270^A0N,45,45^FDEmissão: <<DATA_CRIACAO>>^FS
^FO45,345^A0N,60,60^FDPré-etiqueta Nº <<NUMERO_CAIXA>>^FS
^FO840,345^A0N,60,60^FD<<ID_ALFA>>^FS
^FO45,435^BY4^BCN,240,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^PW2436
^LL1827
^LH0,0
^FO90,90^A0N,135,135^FD<<DESCRICAO_PRODUTO>>^FS
^FO90,270^A0N,90,90^FDProduto: <<CODIGO_PRODUTO>>^FS
^FO1260,270^A0N,90,90^FDFamília: <<FAMILIA>>^FS
^FO90,405^A0N,90,90^FDLinha: <<LINHA>>^FS
^FO90,540^A0N,90,90^FDPeças: <<PECAS>>^FS
^FO1260,540^A0N,90,90^FDEmissão: <<DATA_CRIACAO>>^FS
^FO90,690^A0N,120,120^FDPré-etiqueta Nº <<NUMERO_CAIXA>>^FS
^FO1680,690^A0N,120,120^FD<<ID_ALFA>>^FS
^FO90,870^BY9^BCN,480,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$),
  (3, 'Pré-etiqueta quantidade ZPL', 'PRQ', 'ZPL', 'E', 1, 1, 1,
$sql$select cast(:NUMERO_CAIXA as varchar(20)) as pecas,
       cast(cast(:QUANTIDADE as integer) as varchar(10)) as quantidade,
       to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI') as data_impressao
  from dual$sql$,
$zpl$^XA
^CI28
^PW812
^LL406
^LH0,0
^FO30,30^A0N,50,50^FDPeças por caixa: <<PECAS>>^FS
^FO30,95^A0N,30,30^FDQuantidade: <<QUANTIDADE>>   Emissão: <<DATA_IMPRESSAO>>^FS
^FO30,150^BY3^BCN,160,Y,N,N^FD<<PECAS>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^PW1218
^LL609
^LH0,0
^FO45,45^A0N,75,75^FDPeças por caixa: <<PECAS>>^FS
^FO45,143^A0N,45,45^FDQuantidade: <<QUANTIDADE>>   Emissão: <<DATA_IMPRESSAO>>^FS
^FO45,225^BY4^BCN,240,Y,N,N^FD<<PECAS>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^PW2436
^LL1218
^LH0,0
^FO90,90^A0N,150,150^FDPeças por caixa: <<PECAS>>^FS
^FO90,285^A0N,90,90^FDQuantidade: <<QUANTIDADE>>   Emissão: <<DATA_IMPRESSAO>>^FS
^FO90,450^BY9^BCN,480,Y,N,N^FD<<PECAS>>^FS
^XZ$zpl$);

-- Lines: A (pieces mode, alphanumeric ids, quantity labels) and B (neither)
-- belong to the operator; C is someone else's; D has no conveyor and E is
-- switched off, so the pre-label window offers neither.
INSERT INTO torel_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, codigo_fabrica, tipo_processo,
                                      origem_processo, codigo_almoxarifado_producao, fornecedor_esteira_automat,
                                      utiliza_esteira_automatizada, informar_qtde_pecas, id_layout_pre_etq_produto,
                                      id_layout_pre_etq_quantidade, utiliza_pre_etq_quantidade,
                                      pre_etiqueta_qtd_produtos, pre_etiqueta_idalfanumerico, ativa) VALUES
  (1, 1, 'Linha A - Desossa Traseiro', '7', 'D', 'D', 1, 'Esteiras Sul', 1, 1, 2, 3, 1, 1, 1, 1),
  (2, 1, 'Linha B - Desossa Dianteiro', '12', 'D', 'D', 1, 'Esteiras Sul', 1, 0, 1, NULL, 0, 0, 0, 1),
  (3, 1, 'Linha C - Miúdos', '15', 'M', 'T', 1, 'Esteiras Sul', 1, 0, 4, NULL, 0, 0, 0, 1),
  (4, 1, 'Linha D - Embalagem Manual', '20', 'M', 'T', 2, NULL, 0, 0, 1, NULL, 0, 0, 0, 1),
  (5, 1, 'Linha E - Desativada', '21', 'D', 'D', 1, 'Esteiras Sul', 1, 0, 1, NULL, 0, 0, 0, 0);

INSERT INTO torel_pcp.usuario_linha_producao (id_usuario_linha_producao, usuario, id_linha_producao) VALUES
  (1, 'operador', 1), (2, 'operador', 2), (3, 'operador', 4), (4, 'operador', 5), (5, 'supervisor', 3);

INSERT INTO torel_pec.destino_abate (id_destino_abate, descricao, modelo_rastreabilidade, mercado_interno, tipo_destino) VALUES
  (1, 'Mercado Interno', 'N', 1, 'D'),
  (2, 'Exportação União Europeia', 'S', 0, 'E');

INSERT INTO torel_ven.ordem_venda (id_ordem_venda, codigo_empresa, codigo_cliente, id_destino_abate, data_emissao) VALUES
  (1, 1, 5001, 1, :ontem);

-- Production plans: today's for lines A (two families) and B, and yesterday's
-- finished ones. Items by weight ('P', kg) and by boxes.
INSERT INTO torel_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, id_familia, data_programacao,
                                  data_inicio_producao, data_fim_producao, observacao) VALUES
  (1, 1, 1, 1, :hoje, :hoje + interval '6 hours', NULL, 'Traseiro - turno A'),
  (2, 1, 1, 2, :hoje, NULL, NULL, 'Dianteiro na linha A'),
  (3, 1, 2, 2, :hoje, :hoje + interval '6 hours', NULL, 'Dianteiro - turno A'),
  (4, 1, 1, 1, :ontem, :ontem + interval '6 hours', :ontem + interval '15 hours', 'Traseiro - ontem'),
  (5, 1, 2, 2, :ontem, :ontem + interval '6 hours', :ontem + interval '15 hours', 'Dianteiro - ontem');

INSERT INTO torel_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda,
                                       quantidade_produzir, tipo_unidade_medida, tolerancia, situacao,
                                       quantidade_produzida, fator_rastreabilidade_desossa) VALUES
  (1, 1, 1, NULL, 40, 'C', 10, 'A', 0, 1),
  (2, 1, 2, NULL, 1000, 'P', 10, 'A', 0, 1),
  (3, 1, 3, NULL, 300, 'P', 5, 'A', 0, 1),
  (4, 2, 6, NULL, 20, 'C', 0, 'A', 0, 1),
  (5, 3, 6, 1, 500, 'P', 10, 'A', 0, 1),
  (6, 3, 7, NULL, 30, 'C', 10, 'A', 0, 1),
  (7, 3, 8, NULL, 25, 'C', 10, 'A', 0, 1),
  (8, 3, 9, NULL, 360, 'P', 10, 'A', 0, 1),
  (9, 4, 1, NULL, 30, 'C', 10, 'C', 0, 1),
  (10, 4, 2, NULL, 600, 'P', 10, 'C', 0, 1),
  (11, 5, 7, NULL, 20, 'C', 10, 'C', 0, 1);

INSERT INTO torel_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_producao) VALUES
  (1, 1, :hoje), (2, 3, :hoje), (3, 4, :ontem);

INSERT INTO torel_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, resolucao_impressora_zebra, descricao) VALUES
  (1, 1, :'estacao', '1', 'Estação desta máquina'),
  (2, 1, 'ESTACAO-300DPI', '2', 'Impressora 300 dpi'),
  (3, 1, 'ESTACAO-600DPI', '3', 'Impressora 600 dpi');

INSERT INTO torel_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, data_inicio, data_fim) VALUES
  (1, 1, 1001, :hoje - interval '30 days', :hoje + interval '335 days');

INSERT INTO torel_pcp.parametro_numero_etiqueta (id_parametro_numero_etiqueta, codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES
  (1, 1, NULL, 1),
  (2, 2, '0000000000', 0);

INSERT INTO torel_pcp.parametros (id_parametros, codigo_empresa, descricao) VALUES (1, 1, 'Parâmetros de produção');
INSERT INTO torel_pcp.parametros_produto_retorno (id_parametros_produto_retorno, id_parametros, sequencial_produto, tipo_peca_retorno) VALUES
  (1, 1, 11, 'TR');

-- Pre-labels. Line A: 1-5 yesterday, 6-11 today; line B: 12 yesterday,
-- 13-15 today. Consumed (scanned with a recorded box): 1, 6, 7, 10 and 13.
INSERT INTO torel_pcp.pre_etiqueta (id_pre_etiqueta, usuario_criacao, data_criacao, sequencial_produto,
                                    id_familia_rendimento, id_linha_producao, pecas, quantidade_pecas, id_alfa) VALUES
  (1, 'operador', :ontem + interval '7 hours', 1, 1, 1, 12, 12, NULL),
  (2, 'operador', :ontem + interval '7 hours', 1, 1, 1, 12, 12, NULL),
  (3, 'operador', :ontem + interval '7 hours', 1, 1, 1, 6, 6, NULL),
  (4, 'operador', :ontem + interval '7 hours', 2, 1, 1, 10, 10, NULL),
  (5, 'operador', :ontem + interval '7 hours', 2, 1, 1, 10, 10, NULL),
  (6, 'operador', :hoje + interval '6 hours', 1, 1, 1, 12, 12, NULL),
  (7, 'operador', :hoje + interval '6 hours', 1, 1, 1, 12, 12, NULL),
  (8, 'operador', :hoje + interval '6 hours', 1, 1, 1, 6, 6, NULL),
  (9, 'operador', :hoje + interval '6 hours', 1, 1, 1, 6, 6, NULL),
  (10, 'operador', :hoje + interval '6 hours', 2, 1, 1, 10, 10, NULL),
  (11, 'operador', :hoje + interval '6 hours', 2, 1, 1, 10, 10, NULL),
  (12, 'operador', :ontem + interval '7 hours', 7, 2, 2, NULL, NULL, NULL),
  (13, 'operador', :hoje + interval '6 hours', 6, 2, 2, NULL, NULL, NULL),
  (14, 'operador', :hoje + interval '6 hours', 6, 2, 2, NULL, NULL, NULL),
  (15, 'operador', :hoje + interval '6 hours', 6, 2, 2, NULL, NULL, NULL);
UPDATE torel_pcp.pre_etiqueta SET id_alfa = torel_pcp.sequence_alphanumerico(id_pre_etiqueta, 7)
 WHERE id_linha_producao = 1;

INSERT INTO torel_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,
                                    tipo_movimento, especie_movimento, id_parametro_lote, data_validade, quantidade,
                                    tara_total, reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa,
                                    id_tabela_pcp, id_idioma, id_item_tabela_pcp, data_impressa, codigo_sif,
                                    id_linha_producao, nome_terminal, utiliza_processo_producao, codigo_almoxarifado,
                                    usuario_criacao, data_criacao) VALUES
  (1, '00000001007', :ontem, 1, 18.35, 1, 'PRO', 1, :ontem + interval '90 days', 12, 0.9, 0, 1, 0, 0.2, 0.7,
   4, 1, 9, :ontem, '1234', 1, :'estacao', 0, 1, 'operador', :ontem + interval '8 hours'),
  (2, '00000002007', :hoje, 1, 18.10, 1, 'PRO', 1, :hoje + interval '90 days', 12, 0.9, 0, 1, 0, 0.2, 0.7,
   1, 1, 1, :hoje, '1234', 1, :'estacao', 0, 1, 'operador', :hoje + interval '7 hours'),
  (3, '00000003007', :hoje, 1, 17.95, 1, 'PRO', 1, :hoje + interval '90 days', 12, 0.9, 0, 1, 0, 0.2, 0.7,
   1, 1, 1, :hoje, '1234', 1, :'estacao', 0, 1, 'operador', :hoje + interval '7 hours'),
  (4, '00000004007', :hoje, 2, 20.40, 1, 'PRO', 1, :hoje + interval '90 days', 10, 0.9, 0, 1, 0, 0.2, 0.7,
   1, 1, 2, :hoje, '1234', 1, :'estacao', 0, 1, 'operador', :hoje + interval '7 hours'),
  (5, '00000005012', :hoje, 6, 24.80, 1, 'PRO', 1, :hoje + interval '90 days', 8, 0.9, 0, 1, 0, 0.2, 0.7,
   3, 1, 5, :hoje, '1234', 2, :'estacao', 0, 1, 'operador', :hoje + interval '7 hours');

INSERT INTO torel_pcp.producao_automatica (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada,
                                           data_producao, data_criacao, usuario_criacao, string_plc, mensagem_erro,
                                           id_tabela_pcp, origem_automatica) VALUES
  (1, 1, 1, 1, :ontem, :ontem + interval '8 hours', 'operador', 'PE1%12%18350g', 'Gerado Lote Entrada (Saída de Produção)', 4, 1),
  (2, 1, 6, 2, :hoje, :hoje + interval '7 hours', 'operador', 'PE6%12%18100g', 'Gerado Lote Entrada (Saída de Produção)', 1, 1),
  (3, 1, 7, 3, :hoje, :hoje + interval '7 hours', 'operador', 'PE7%12%17950g', 'Gerado Lote Entrada (Saída de Produção)', 1, 1),
  (4, 1, 10, 4, :hoje, :hoje + interval '7 hours', 'operador', 'PE10%10%20400g', 'Gerado Lote Entrada (Saída de Produção)', 1, 1),
  (5, 2, 13, 5, :hoje, :hoje + interval '7 hours', 'operador', 'PE13%08%24800g', 'Gerado Lote Entrada (Saída de Produção)', 3, 1);

-- Box sizes of line A's products on an earlier programming date, which the
-- product window copies when it first meets today's date.
INSERT INTO torel_pcp.produto_pecas (id_produto_pecas, sequencial_produto, quantidade_pecas, quantidade_etiquetas, data_programacao) VALUES
  (1, 1, 12, 2, :hoje - interval '2 days'),
  (2, 1, 6, 1, :hoje - interval '2 days'),
  (3, 2, 10, 3, :hoje - interval '2 days');

INSERT INTO torel_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) VALUES
  (1, 1, 1, 1), (2, 2, 1, NULL);
INSERT INTO torel_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada)
SELECT (p.id_prateleira - 1) * 5 + o.ordem, p.id_prateleira, o.ordem,
       CASE WHEN p.id_prateleira = 1 AND o.ordem = 1 THEN 2 END
  FROM torel_pcp.prateleira p CROSS JOIN generate_series(1, 5) AS o(ordem);

INSERT INTO torel_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, sequencial_produto, codigo_barras, quantidade) VALUES
  (1, NULL, 1, '7890000000017', 1);
INSERT INTO torel_pcp.segunda_via (id_segunda_via, id_lote_entrada, id_motivo_segunda_via, estacao, usuario, data) VALUES
  (1, 1, 1, :'estacao', 'operador', :ontem + interval '9 hours');

-- The demo station's label log: today's pre-labels of line A as printed, one
-- whose label the printer did not take (its pre-label went with it), box 2's
-- label and its reprint for a damaged label.
INSERT INTO torel_pcp.log_etiqueta (id_log_etiqueta, data, data_desfecho, estacao, usuario, id_linha_producao,
                                    sequencial_produto, id_pre_etiqueta, numero_caixa, id_lote_entrada, id_layout_exp,
                                    porta, resultado, causa, id_log_original, id_motivo_segunda_via) VALUES
  (1, :hoje + interval '6 hours', :hoje + interval '6 hours', :'estacao', 'operador', 1, 1, 6, '6', NULL, 2, 'LPT1', 'IMPRESSA', NULL, NULL, NULL),
  (2, :hoje + interval '6 hours 1 minute', :hoje + interval '6 hours 1 minute', :'estacao', 'operador', 1, 1, 7, '7', NULL, 2, 'LPT1', 'IMPRESSA', NULL, NULL, NULL),
  (3, :hoje + interval '6 hours 2 minutes', :hoje + interval '6 hours 2 minutes', :'estacao', 'operador', 1, 1, 8, '8', NULL, 2, 'LPT1', 'IMPRESSA', NULL, NULL, NULL),
  (4, :hoje + interval '6 hours 3 minutes', :hoje + interval '6 hours 3 minutes', :'estacao', 'operador', 1, 1, 9, '9', NULL, 2, 'LPT1', 'IMPRESSA', NULL, NULL, NULL),
  (5, :hoje + interval '6 hours 4 minutes', :hoje + interval '6 hours 4 minutes', :'estacao', 'operador', 1, 2, 10, '10', NULL, 2, 'LPT1', 'IMPRESSA', NULL, NULL, NULL),
  (6, :hoje + interval '6 hours 5 minutes', :hoje + interval '6 hours 5 minutes', :'estacao', 'operador', 1, 2, 11, '11', NULL, 2, 'LPT1', 'IMPRESSA', NULL, NULL, NULL),
  (7, :hoje + interval '6 hours 6 minutes', :hoje + interval '6 hours 6 minutes', :'estacao', 'operador', 1, 2, 16, '16', NULL, 2, 'LPT1', 'FALHA_SAIDA',
   'Problemas ao abrir a porta LPT1 da impressora !', NULL, NULL),
  (8, :hoje + interval '7 hours', :hoje + interval '7 hours', :'estacao', 'operador', 1, 1, NULL, '00000002007', 2, 2, 'LPT1', 'IMPRESSA', NULL, NULL, NULL),
  (9, :hoje + interval '9 hours', :hoje + interval '9 hours', :'estacao', 'operador', 1, 1, NULL, '00000002007', 2, 2, 'LPT1', 'IMPRESSA', NULL, 8, 1);

INSERT INTO torel_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, tipo_certificado, certificado_sanitario) VALUES
  (1, 1, :ontem, 'GTA', 'CSN-000123');
INSERT INTO torel_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, ignorar_recepcao,
                                               sif, tipo, documento, data_producao, data_validade, lote) VALUES
  (1, 1, 11, 0, '1234', 'NF', '4512', :ontem, :ontem + interval '10 days', 'L001');

INSERT INTO torel_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate, fornecedor) VALUES
  (1, 1, :ontem, 'Fazenda Boa Vista');
INSERT INTO torel_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, numero_lote, quantidade_animais) VALUES
  (1, 1, 1, :ontem, 1, 20);
INSERT INTO torel_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, sequencia, banda, peso, data_pesagem) VALUES
  (1, 1, 1, 1, 130.5, :ontem + interval '10 hours'),
  (2, 1, 1, 2, 128.9, :ontem + interval '10 hours');
INSERT INTO torel_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, cracha, data_abate, codigo_empresa,
                                      resultado_classificacao, imprimiu, segunda_via, usuario_segunda_via) VALUES
  (1, 1, 1, '0001A', :ontem, 1, 'EX', 0, 0, NULL),
  (2, 1, 2, '0001B', :ontem, 1, 'NR', 0, 0, NULL);
INSERT INTO torel_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, data_pesagem) VALUES
  (1, 1, 11, 95.2, :hoje + interval '6 hours'),
  (2, 1, 11, 97.8, :hoje + interval '6 hours'),
  (3, 2, 12, 88.4, :hoje + interval '6 hours');
INSERT INTO torel_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, peso_retorno, data) VALUES
  (1, 1, 12.5, :hoje + interval '8 hours');

-- Sequences continue after the demo's ids.
DO $$
BEGIN
  PERFORM setval(s.seq, s.ultimo::bigint)
     FROM (VALUES
             ('torel_pcp.sq_pre_etiqueta'::regclass, (SELECT max(id_pre_etiqueta) FROM torel_pcp.pre_etiqueta)),
             ('torel_pcp.sq_lote_entrada', (SELECT max(id_lote_entrada) FROM torel_pcp.lote_entrada)),
             ('torel_pcp.sq_producao_automatica', (SELECT max(id_producao_automatica) FROM torel_pcp.producao_automatica)),
             ('torel_pcp.sq_produto_pecas', (SELECT max(id_produto_pecas) FROM torel_pcp.produto_pecas)),
             ('torel_pcp.sq_numero_caixa', (SELECT max(id_lote_entrada) FROM torel_pcp.lote_entrada)),
             ('torel_pcp.sq_etiqueta_interna', (SELECT max(id_etiqueta_interna) FROM torel_pcp.etiqueta_interna)),
             ('torel_pcp.sq_segunda_via', (SELECT max(id_segunda_via) FROM torel_pcp.segunda_via)),
             ('torel_pcp.sq_log_etiqueta', (SELECT max(id_log_etiqueta) FROM torel_pcp.log_etiqueta))
          ) AS s(seq, ultimo)
    WHERE s.ultimo IS NOT NULL;
END
$$;
