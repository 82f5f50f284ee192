-- to_char(value, format, nls): the three-argument form of the ERP's label
-- layouts, whose third argument is 'NLS_NUMERIC_CHARACTERS=''dg''' (d the
-- decimal separator printed for D, g the group separator printed for G).
-- Everything else in the format keeps PostgreSQL's meaning, including the
-- leading sign position; other NLS settings in the third argument are ignored.

-- Rewrites the separators that the D and G elements of p_formato produced in
-- p_texto (PostgreSQL's own, taken from lc_numeric) into those of p_nls.
CREATE FUNCTION public.nls_separadores(p_texto text, p_formato text, p_nls text)
  RETURNS text
  LANGUAGE plpgsql STABLE
  SET search_path = pg_catalog
AS $$
DECLARE
  v_nls          text[] := regexp_match(p_nls, 'NLS_NUMERIC_CHARACTERS\s*=\s*''(.)(.)''', 'i');
  -- quoted text is copied as it is; SG (a sign element) is no group separator
  v_elementos    text := regexp_replace(regexp_replace(p_formato, '"[^"]*"', '', 'g'),
                                        'SG', '', 'gi');
  v_decimal_pg   text := substr(to_char(0.5, 'FM0D0'), 2, 1);
  v_grupo_pg     text := substr(to_char(1000, 'FM9G999'), 2, 1);
  v_de           text := '';
  v_para         text := '';
BEGIN
  IF v_nls IS NULL THEN
    RETURN p_texto;
  END IF;
  IF v_elementos ~* 'D' THEN
    v_de := v_de || v_decimal_pg;
    v_para := v_para || v_nls[1];
  END IF;
  IF v_elementos ~* 'G' AND v_grupo_pg <> v_decimal_pg THEN
    v_de := v_de || v_grupo_pg;
    v_para := v_para || v_nls[2];
  END IF;
  -- translate swaps both at once, so ',.' does not turn one into the other
  RETURN translate(p_texto, v_de, v_para);
END
$$;

CREATE FUNCTION public.to_char(p_valor numeric, p_formato text, p_nls text)
  RETURNS text
  LANGUAGE sql STABLE STRICT
  SET search_path = pg_catalog
AS $$
  SELECT public.nls_separadores(to_char(p_valor, p_formato), p_formato, p_nls)
$$;

CREATE FUNCTION public.to_char(p_valor double precision, p_formato text, p_nls text)
  RETURNS text
  LANGUAGE sql STABLE STRICT
  SET search_path = pg_catalog
AS $$
  SELECT public.nls_separadores(to_char(p_valor, p_formato), p_formato, p_nls)
$$;

CREATE FUNCTION public.to_char(p_valor bigint, p_formato text, p_nls text)
  RETURNS text
  LANGUAGE sql STABLE STRICT
  SET search_path = pg_catalog
AS $$
  SELECT public.nls_separadores(to_char(p_valor, p_formato), p_formato, p_nls)
$$;

CREATE FUNCTION public.to_char(p_valor integer, p_formato text, p_nls text)
  RETURNS text
  LANGUAGE sql STABLE STRICT
  SET search_path = pg_catalog
AS $$
  SELECT public.nls_separadores(to_char(p_valor, p_formato), p_formato, p_nls)
$$;
