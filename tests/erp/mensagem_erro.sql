-- The error catalogue: the message of the first matching pattern, specific
-- rows before those of the whole error class, null for text it does not know.
-- Error texts are written as the data layer reports them:
--   SQLSTATE <code>: <message>[<line break>DETAIL: <detail>]

CREATE TEMP TABLE caso (erro text, mensagem text);
INSERT INTO caso VALUES
  (E'SQLSTATE 23505: duplicate key value violates unique constraint "pk_pre_etiqueta"\nDETAIL: Key (id_pre_etiqueta)=(5) already exists.',
   'Pré-etiqueta já cadastrada: este número de pré-etiqueta já foi utilizado.'),
  (E'SQLSTATE 23505: duplicate key value violates unique constraint "pk_lote_entrada"\nDETAIL: Key (id_lote_entrada)=(9) already exists.',
   'Lote de entrada já cadastrado: este número de lote de entrada já foi utilizado.'),
  ('SQLSTATE 23505: duplicate key value violates unique constraint "uk_produto_codigo"',
   'Registro já cadastrado: não é permitido duplicar esta informação.'),
  (E'SQLSTATE 23503: insert or update on table "pre_etiqueta" violates foreign key constraint "fk_pre_etiqueta_produto"\nDETAIL: Key (sequencial_produto)=(99) is not present in table "produto".',
   'Informação relacionada não cadastrada: verifique os códigos informados.'),
  (E'SQLSTATE 23503: update or delete on table "produto" violates foreign key constraint "fk_pre_etiqueta_produto" on table "pre_etiqueta"\nDETAIL: Key (sequencial_produto)=(1) is still referenced from table "pre_etiqueta".',
   'O registro não pode ser excluído: existem informações vinculadas a ele.'),
  ('SQLSTATE 23502: null value in column "descricao" of relation "familia" violates not-null constraint',
   'Campo obrigatório não informado.'),
  ('SQLSTATE 23514: new row for relation "erro_catalogo" violates check constraint "ck_erro_catalogo_padrao"',
   'Valor não permitido para o campo.'),
  ('SQLSTATE 22012: division by zero',
   'Divisão por zero: verifique os valores cadastrados (por exemplo, o peso líquido do produto).'),
  ('SQLSTATE 22P02: invalid input syntax for type numeric: "12a"',
   'Valor inválido: verifique os números informados.'),
  ('SQLSTATE 42501: permission denied for table papel_senha',
   'Usuário sem permissão para executar esta operação.'),
  ('SQLSTATE 42501: new row violates row-level security policy for table "familia"',
   'Acesso negado: o papel TOREL_USER não está habilitado nesta sessão.'),
  ('SQLSTATE 28P01: Senha inválida para o papel TOREL_USER',
   'Senha inválida para o papel TOREL_USER. Verifique a senha configurada no módulo.'),
  ('SQLSTATE 08006: server closed the connection unexpectedly',
   'Conexão com o banco de dados perdida: feche o sistema e entre novamente.'),
  ('SQLSTATE 57P01: terminating connection due to administrator command',
   'Conexão com o banco de dados perdida: feche o sistema e entre novamente.'),
  (E'server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally',
   'Conexão com o banco de dados perdida: feche o sistema e entre novamente.'),
  ('Erro qualquer sem código', NULL),
  ('', NULL),
  ('SQLSTATE 99999: nada conhecido', NULL),
  ('CTB_ONLINE: documento sem conta contábil', NULL),
  (NULL, NULL);

-- Errors raised by this server, so the patterns keep matching its wording.
-- The first runs before the role is enabled (row-level security refuses it).
CREATE FUNCTION pg_temp.texto_do_erro(p_sql text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  v_estado text;
  v_mensagem text;
  v_detalhe text;
BEGIN
  EXECUTE p_sql;
  RAISE EXCEPTION 'no error from: %', p_sql;
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_estado = RETURNED_SQLSTATE, v_mensagem = MESSAGE_TEXT,
                          v_detalhe = PG_EXCEPTION_DETAIL;
  IF v_estado = 'P0001' THEN
    RAISE;
  END IF;
  RETURN 'SQLSTATE ' || v_estado || ': ' || v_mensagem || coalesce(E'\nDETAIL: ' || nullif(v_detalhe, ''), '');
END
$$;

INSERT INTO caso
SELECT pg_temp.texto_do_erro($$INSERT INTO torel_pcp.familia (id_familia, codigo_familia, descricao) VALUES (-1, -1, 'x')$$),
       'Acesso negado: o papel TOREL_USER não está habilitado nesta sessão.';
SELECT torel.habilitar_papel('TOREL_USER', :'role_password') AS habilitado \gset
INSERT INTO caso
SELECT pg_temp.texto_do_erro(t.sql), t.mensagem
  FROM (VALUES
    ($$INSERT INTO torel_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto, id_linha_producao) VALUES (1, 1, 1)$$,
     'Pré-etiqueta já cadastrada: este número de pré-etiqueta já foi utilizado.'),
    ($$INSERT INTO torel_pcp.lote_entrada (id_lote_entrada, sequencial_produto) VALUES (1, 1)$$,
     'Lote de entrada já cadastrado: este número de lote de entrada já foi utilizado.'),
    ($$DELETE FROM torel_ven.produto WHERE sequencial_produto = 1$$,
     'O registro não pode ser excluído: existem informações vinculadas a ele.'),
    ($$INSERT INTO torel_pcp.pre_etiqueta (sequencial_produto, id_linha_producao) VALUES (-5, 1)$$,
     'Informação relacionada não cadastrada: verifique os códigos informados.'),
    ($$INSERT INTO torel_pcp.familia (id_familia, codigo_familia) VALUES (-1, -1)$$,
     'Campo obrigatório não informado.'),
    ($$SELECT 1 / (peso_liquido - peso_liquido) FROM torel_ven.produto WHERE sequencial_produto = 1$$,
     'Divisão por zero: verifique os valores cadastrados (por exemplo, o peso líquido do produto).'),
    ($$SELECT '12a'::numeric$$,
     'Valor inválido: verifique os números informados.'),
    ($$SELECT * FROM torel.papel_senha$$,
     'Usuário sem permissão para executar esta operação.'),
    ($$SELECT torel.habilitar_papel('TOREL_USER', 'SENHAERRADA')$$,
     'Senha inválida para o papel TOREL_USER. Verifique a senha configurada no módulo.')
  ) AS t(sql, mensagem);

DO $$
DECLARE
  c record;
  v_lida text;
BEGIN
  FOR c IN SELECT * FROM caso LOOP
    v_lida := pkg_erro.mensagem_erro(c.erro);
    IF v_lida IS DISTINCT FROM c.mensagem THEN
      RAISE EXCEPTION E'message for\n%\nis\n%\ninstead of\n%', c.erro, v_lida, c.mensagem;
    END IF;
  END LOOP;
END
$$;
