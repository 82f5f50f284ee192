-- to_char(value, format, 'NLS_NUMERIC_CHARACTERS=''dg''') prints d for the
-- format's D and g for its G; the rest is PostgreSQL's to_char.

DO $$
DECLARE
  c record;
  v_lido text;
BEGIN
  FOR c IN
    SELECT * FROM (VALUES
      (to_char(1234.5, '9999D99', 'NLS_NUMERIC_CHARACTERS='',.'''), ' 1234,50'),
      (trim(to_char(1234.5, '9999D99', 'NLS_NUMERIC_CHARACTERS='',.''')), '1234,50'),
      (to_char(1234.5, '9G999D99', 'NLS_NUMERIC_CHARACTERS='',.'''), ' 1.234,50'),
      (to_char(-1234567.891, '9G999G999D000', 'NLS_NUMERIC_CHARACTERS='',.'''), '-1.234.567,891'),
      (to_char(1234.5, 'FM9G999D00', 'NLS_NUMERIC_CHARACTERS='',.'''), '1.234,50'),
      (to_char(1234.5, '9G999D99', 'NLS_NUMERIC_CHARACTERS=''.,'''), ' 1,234.50'),
      (to_char(0.5, '0D00', 'nls_numeric_characters = '',.'''), ' 0,50'),
      (to_char(12.25, '990D0', 'NLS_NUMERIC_CHARACTERS='',.'''), '  12,3'),
      -- the fixed ',' and '.' elements are not national separators
      (to_char(1234.5, '9,999.99', 'NLS_NUMERIC_CHARACTERS='',.'''), ' 1,234.50'),
      -- quoted text and the SG sign element hold no D or G
      (to_char(5.5, '9D9" DG"', 'NLS_NUMERIC_CHARACTERS='',.'''), ' 5,5 DG'),
      (to_char(1234, 'SG9999', 'NLS_NUMERIC_CHARACTERS='',.'''), '+1234'),
      (to_char(12, '999', 'NLS_NUMERIC_CHARACTERS='',.'''), '  12'),
      (to_char(1234.5, '9999D99', 'NLS_DATE_LANGUAGE=PORTUGUESE'), ' 1234.50'),
      (to_char(1234::integer, '9G999', 'NLS_NUMERIC_CHARACTERS='',.'''), ' 1.234'),
      (to_char(1234567890123::bigint, '9G999G999G999G999', 'NLS_NUMERIC_CHARACTERS='',.'''), ' 1.234.567.890.123'),
      (to_char(1234.5::double precision, '9999D99', 'NLS_NUMERIC_CHARACTERS='',.'''), ' 1234,50'),
      (to_char(NULL::numeric, '9999D99', 'NLS_NUMERIC_CHARACTERS='',.'''), NULL)
    ) AS t(lido, esperado)
  LOOP
    IF c.lido IS DISTINCT FROM c.esperado THEN
      RAISE EXCEPTION 'to_char gave "%" instead of "%"', c.lido, c.esperado;
    END IF;
  END LOOP;
END
$$;
