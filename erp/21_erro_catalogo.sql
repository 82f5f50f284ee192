-- The error catalogue's messages. Error texts look like
--   SQLSTATE 23505: duplicate key value violates unique constraint "pk_pre_etiqueta"
-- optionally followed by a line break and "DETAIL: ...". Rows about one
-- constraint or cause come first (prioridade 10) and win over the rows of
-- their error class (prioridade 100). Nothing catches every text: an error
-- that no row knows has no message.

INSERT INTO torel.erro_catalogo (id, prioridade, padrao, mensagem) VALUES
  (1, 10, 'SQLSTATE 23505:.*"pk_pre_etiqueta"',
   'Pré-etiqueta já cadastrada: este número de pré-etiqueta já foi utilizado.'),
  (2, 10, 'SQLSTATE 23505:.*"uk_pre_etiqueta_id_alfa"',
   'Código alfanumérico de pré-etiqueta já utilizado.'),
  (3, 10, 'SQLSTATE 23505:.*"pk_lote_entrada"',
   'Lote de entrada já cadastrado: este número de lote de entrada já foi utilizado.'),
  (4, 10, 'SQLSTATE 23503:.*is still referenced',
   'O registro não pode ser excluído: existem informações vinculadas a ele.'),
  (5, 10, 'SQLSTATE 42501:.*row-level security',
   'Acesso negado: o papel TOREL_USER não está habilitado nesta sessão.'),
  (6, 10, 'SQLSTATE 28P01:.*papel',
   'Senha inválida para o papel TOREL_USER. Verifique a senha configurada no módulo.'),

  (100, 100, 'SQLSTATE 23505:',
   'Registro já cadastrado: não é permitido duplicar esta informação.'),
  (101, 100, 'SQLSTATE 23503:',
   'Informação relacionada não cadastrada: verifique os códigos informados.'),
  (102, 100, 'SQLSTATE 23502:',
   'Campo obrigatório não informado.'),
  (103, 100, 'SQLSTATE 23514:',
   'Valor não permitido para o campo.'),
  (104, 100, 'SQLSTATE 22012:',
   'Divisão por zero: verifique os valores cadastrados (por exemplo, o peso líquido do produto).'),
  (105, 100, 'SQLSTATE 22P02:',
   'Valor inválido: verifique os números informados.'),
  (106, 100, 'SQLSTATE 22003:',
   'Valor numérico fora do limite permitido.'),
  (107, 100, 'SQLSTATE 2200[78]:',
   'Data inválida.'),
  (108, 100, 'SQLSTATE 42501:',
   'Usuário sem permissão para executar esta operação.'),
  (109, 100, 'SQLSTATE 28P01:',
   'Usuário ou senha inválidos.'),
  (110, 100, 'SQLSTATE (40001|40P01|55P03):',
   'Registro em uso por outro usuário: tente novamente.'),
  (111, 100, 'SQLSTATE (08[0-9A-Z]{3}|57P0[1-3]):|server closed the connection unexpectedly|no connection to the server|terminating connection',
   'Conexão com o banco de dados perdida: feche o sistema e entre novamente.');
