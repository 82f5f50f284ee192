-- Alphanumeric pre-label ids: base 36 in upper case, left-padded with zeros.

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN
    SELECT * FROM (VALUES
      (torel_pcp.sequence_alphanumerico(0, 7), '0000000'),
      (torel_pcp.sequence_alphanumerico(35, 7), '000000Z'),
      (torel_pcp.sequence_alphanumerico(36, 7), '0000010'),
      (torel_pcp.sequence_alphanumerico(815, 7), '00000MN'),
      (torel_pcp.sequence_alphanumerico(815.9, 3), '0MN'),
      (torel_pcp.sequence_alphanumerico(815, 0), 'MN'),
      (torel_pcp.sequence_alphanumerico(78364164095, 7), 'ZZZZZZZ'),
      -- past seven digits nothing is cut off: two ids never share a text
      (torel_pcp.sequence_alphanumerico(78364164096, 7), '10000000'),
      (torel_pcp.sequence_alphanumerico(NULL, 7), NULL)
    ) AS t(lido, esperado)
  LOOP
    IF c.lido IS DISTINCT FROM c.esperado THEN
      RAISE EXCEPTION 'sequence_alphanumerico gave "%" instead of "%"', c.lido, c.esperado;
    END IF;
  END LOOP;

  BEGIN
    PERFORM torel_pcp.sequence_alphanumerico(-1, 7);
    RAISE EXCEPTION 'a negative id was converted';
  EXCEPTION WHEN numeric_value_out_of_range THEN
    NULL;
  END;
END
$$;
